#include "personnel/ui/PersonnelWindows.h"

#include "shell/MainMenuController.h"

void registerPersonnelWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    // One line per window: controller.registerWindow(name, opener).
    Q_UNUSED(controller);
    Q_UNUSED(context);
    Q_UNUSED(parent);
}
