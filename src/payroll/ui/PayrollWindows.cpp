/*
 * Registers the reference list as a modal window named ReferenceList, with the shared context and
 * parent.
 */
#include "payroll/ui/PayrollWindows.h"

#include "family/ui/ModalWindow.h"
#include "payroll/ui/ReferenceList.h"

void registerPayrollWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<ReferenceList>(registry, QStringLiteral("ReferenceList"), context, parent);
}
