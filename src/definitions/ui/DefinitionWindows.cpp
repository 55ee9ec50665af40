#include "definitions/ui/DefinitionWindows.h"

#include "definitions/ui/TableList.h"
#include "definitions/ui/TitleList.h"
#include "definitions/ui/VarList.h"
#include "shell/MainMenuController.h"

void registerDefinitionWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    controller.registerWindow(QStringLiteral("TitleList"), [context, parent] {
        TitleList window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("VarList"), [context, parent] {
        VarList window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("TableList"), [context, parent] {
        TableList window(context, parent);
        window.exec();
    });
}
