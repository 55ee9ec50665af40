#pragma once

#include "app/AppContext.h"
#include "app/WindowRegistry.h"

class QWidget;

// Registers a window that opens the usual way: created fresh with the context, shown
// modally over parent, destroyed when it closes.
template <typename Window>
void registerModal(WindowRegistry &registry, const QString &name, AppContext context, QWidget *parent)
{
    registry.registerWindow(name, [context, parent] {
        Window window(context, parent);
        window.exec();
    });
}
