#pragma once

#include <QString>
#include <vector>

// The main window's menu as data: every entry with its object name, caption, shortcut,
// parent menu, the window it opens and the guard that runs first.
struct MenuEntry
{
    enum class Kind { Menu, Command, Separator, Exit };
    enum class Guard { None, StaffGroupExists, HistoryExists, JobSetupExists };

    Kind kind;
    QString objectName;
    QString caption;
    QString shortcut;   // QKeySequence text, e.g. "Ctrl+E"
    QString parent;     // object name of the menu it belongs to; empty for a top-level entry
    QString window;     // the window a command opens
    Guard guard = Guard::None;
};

// The six picture buttons of the main window and the menu command each one stands for.
struct PictureButtonEntry
{
    QString objectName;
    QString normalPicture;
    QString highlightedPicture;
    QString command;   // object name of the menu command it triggers; empty closes the program
    QString toolTip;
};

namespace MainMenuModel {
const std::vector<MenuEntry> &entries();
const MenuEntry *find(const QString &objectName);
const std::vector<PictureButtonEntry> &pictureButtons();
} // namespace MainMenuModel
