#include "personnel/ui/PersonnelWindows.h"

#include "codetables/ui/Department.h"
#include "personnel/ui/EmployeeList.h"
#include "shell/MainMenuController.h"

void registerPersonnelWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    controller.registerWindow(QStringLiteral("EmployeeList"), [context, parent] {
        EmployeeList window(context, parent);
        window.exec();
    });
    // organisation details live with the code tables but are registered here
    controller.registerWindow(QStringLiteral("Department"), [context, parent] {
        Department window(context, parent);
        window.exec();
    });
}
