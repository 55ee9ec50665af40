/*
 * Registers the three calculation windows as modal windows under these names, each built with the
 * shared context and the given parent.
 */
#include "definitions/ui/CalculationWindows.h"

#include "definitions/ui/CalculatorFRM.h"
#include "definitions/ui/Formul_Define.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "family/ui/ModalWindow.h"

void registerCalculationWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<GTRDtlInfo>(registry, QStringLiteral("GTRDtlInfo"), context, parent);
    registerModal<Formul_Define>(registry, QStringLiteral("Formul_Define"), context, parent);
    registerModal<CalculatorFRM>(registry, QStringLiteral("CalculatorFRM"), context, parent);
}
