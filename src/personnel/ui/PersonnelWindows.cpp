#include "personnel/ui/PersonnelWindows.h"

#include "personnel/ui/EmployeeList.h"
#include "shell/ui/ModalWindow.h"

void registerPersonnelWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    registerModal<EmployeeList>(controller, QStringLiteral("EmployeeList"), context, parent);
}
