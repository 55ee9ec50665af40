#include "personnel/ui/PersonnelWindows.h"

#include "personnel/ui/EmployeeList.h"
#include "personnel/ui/JobRecord.h"
#include "family/ui/ModalWindow.h"

void registerPersonnelWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<EmployeeList>(registry, QStringLiteral("EmployeeList"), context, parent);
    // from the menu the decree window only looks decrees up
    registerModal<JobRecord>(registry, QStringLiteral("JobRecord"), context, parent);
}
