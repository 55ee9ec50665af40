/*
 * Registers three entries under their names: NewList as a modal window, the correction dialog
 * through a closure that executes it only when its list opened, and the last-list deletion as a
 * closure with no window.
 */
#include "payroll/ui/MonthlyListWindows.h"

#include "app/WindowRegistry.h"
#include "family/ui/ModalWindow.h"
#include "payroll/LastListDeletion.h"
#include "payroll/ui/MonthListfrm.h"
#include "payroll/ui/NewList.h"

void registerMonthlyListWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<NewList>(registry, QStringLiteral("NewList"), context, parent);
    registry.registerWindow(QStringLiteral("MonthListfrm"), [context, parent] {
        MonthListfrm window(context, parent);
        if (window.isOpen())
            window.exec();
    });
    // a question and the deletion, no window of its own
    registry.registerWindow(QStringLiteral("DeleteLastList"), [context] { LastListDeletion(context).askAndDelete(); });
}
