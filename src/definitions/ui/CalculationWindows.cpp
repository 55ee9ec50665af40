#include "definitions/ui/CalculationWindows.h"

#include "definitions/ui/CalculatorFRM.h"
#include "definitions/ui/Formul_Define.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "shell/ui/ModalWindow.h"

void registerCalculationWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    registerModal<GTRDtlInfo>(controller, QStringLiteral("GTRDtlInfo"), context, parent);
    registerModal<Formul_Define>(controller, QStringLiteral("Formul_Define"), context, parent);
    registerModal<CalculatorFRM>(controller, QStringLiteral("CalculatorFRM"), context, parent);
}
