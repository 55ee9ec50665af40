#pragma once

#include "app/AppContext.h"
#include "app/WindowRegistry.h"
#include "shell/MainMenuModel.h"

#include <QHash>
#include <QString>
#include <functional>

// What the main window's commands do: the guard first, then the window. A window that
// is not built yet has no opener, and its command stays disabled.
class MainMenuController : public WindowRegistry
{
public:
    explicit MainMenuController(AppContext context);

    void registerWindow(const QString &windowName, Opener opener) override;
    bool hasWindow(const QString &windowName) const;
    // A command can be chosen: its window exists (menus, separators and exit always can).
    bool isAvailable(const QString &commandObjectName) const;

    // Runs the command's guard and, when it passes, opens its window. True when a window was
    // opened. Exit is the main window's business and is not handled here.
    bool trigger(const QString &commandObjectName);

    // Whether the guard lets the command through; shows the guard's message when not.
    bool guardPasses(const MenuEntry &entry);

private:
    AppContext m_context;
    QHash<QString, Opener> m_openers;
};
