#include "codetables/ui/CodeTableWindows.h"

#include "codetables/ui/Department.h"
#include "codetables/ui/EducateList.h"
#include "codetables/ui/JobsFRM.h"
#include "codetables/ui/PlacesFRM.h"
#include "codetables/ui/StaffGroupsFRM.h"
#include "shell/ui/ModalWindow.h"

void registerCodeTableWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    registerModal<StaffGroupsFRM>(controller, QStringLiteral("StaffGroupsFRM"), context, parent);
    registerModal<JobsFRM>(controller, QStringLiteral("JobsFRM"), context, parent);
    registerModal<PlacesFRM>(controller, QStringLiteral("PlacesFRM"), context, parent);
    registerModal<EducateList>(controller, QStringLiteral("EducateList"), context, parent);
    registerModal<Department>(controller, QStringLiteral("Department"), context, parent);
}
