#include "codetables/ui/CodeTableWindows.h"

#include "codetables/ui/StaffGroupsFRM.h"
#include "codetables/ui/JobsFRM.h"
#include "codetables/ui/PlacesFRM.h"
#include "codetables/ui/EducateList.h"
#include "shell/MainMenuController.h"

void registerCodeTableWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    controller.registerWindow(QStringLiteral("StaffGroupsFRM"), [context, parent] {
        StaffGroupsFRM window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("JobsFRM"), [context, parent] {
        JobsFRM window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("PlacesFRM"), [context, parent] {
        PlacesFRM window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("EducateList"), [context, parent] {
        EducateList window(context, parent);
        window.exec();
    });
}
