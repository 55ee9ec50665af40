#include "definitions/ui/CalculationWindows.h"

#include "definitions/ui/CalculatorFRM.h"
#include "definitions/ui/Formul_Define.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "shell/MainMenuController.h"

void registerCalculationWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    controller.registerWindow(QStringLiteral("GTRDtlInfo"), [context, parent] {
        GTRDtlInfo window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("Formul_Define"), [context, parent] {
        Formul_Define window(context, parent);
        window.exec();
    });
    controller.registerWindow(QStringLiteral("CalculatorFRM"), [context, parent] {
        CalculatorFRM window(context, parent);
        window.exec();
    });
}
