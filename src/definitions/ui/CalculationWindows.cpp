#include "definitions/ui/CalculationWindows.h"

#include "shell/MainMenuController.h"

void registerCalculationWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    // One line per window: controller.registerWindow(name, opener).
    Q_UNUSED(controller);
    Q_UNUSED(context);
    Q_UNUSED(parent);
}
