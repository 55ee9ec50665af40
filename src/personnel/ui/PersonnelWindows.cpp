#include "personnel/ui/PersonnelWindows.h"

#include "personnel/ui/EmployeeList.h"
#include "family/ui/ModalWindow.h"

void registerPersonnelWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<EmployeeList>(registry, QStringLiteral("EmployeeList"), context, parent);
}
