#include "codetables/ui/CodeTableWindows.h"

#include "shell/MainMenuController.h"

void registerCodeTableWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    // One line per window: controller.registerWindow(name, opener).
    Q_UNUSED(controller);
    Q_UNUSED(context);
    Q_UNUSED(parent);
}
