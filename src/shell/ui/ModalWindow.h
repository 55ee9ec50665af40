#pragma once

#include "shell/AppContext.h"
#include "shell/MainMenuController.h"

class QWidget;

// Registers a window that opens the usual way: created fresh with the context, shown
// modally over parent, destroyed when it closes.
template <typename Window>
void registerModal(MainMenuController &controller, const QString &name, AppContext context, QWidget *parent)
{
    controller.registerWindow(name, [context, parent] {
        Window window(context, parent);
        window.exec();
    });
}
