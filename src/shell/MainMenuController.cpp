/*
 * Keeps one opener per window name and runs a command in three steps: look up its entry in the
 * menu model, check its guard against table row counts, then call the opener. QHash::insert
 * replaces, so registering a name twice keeps the later opener.
 */
#include "shell/MainMenuController.h"

#include "app/Messages.h"
#include "storage/DataLink.h"

MainMenuController::MainMenuController(AppContext context)
    : m_context(context)
{
}

void MainMenuController::registerWindow(const QString &windowName, Opener opener)
{
    m_openers.insert(windowName, std::move(opener));
}

bool MainMenuController::hasWindow(const QString &windowName) const
{
    return m_openers.contains(windowName);
}

bool MainMenuController::isAvailable(const QString &commandObjectName) const
{
    const MenuEntry *entry = MainMenuModel::find(commandObjectName);
    if (!entry)
        return false;
    // Menus, separators and the exit entry are always available; a command is available only when
    // its window has an opener.
    return entry->kind != MenuEntry::Kind::Command || hasWindow(entry->window);
}

bool MainMenuController::guardPasses(const MenuEntry &entry)
{
    switch (entry.guard) {
    case MenuEntry::Guard::None:
        return true;
    case MenuEntry::Guard::StaffGroupExists:
        // Each guard passes when its table has at least one row; otherwise the clerk gets the
        // guard's message and no window opens.
        if (m_context.data.rowCount(QStringLiteral("StaffGroup")) > 0)
            return true;
        m_context.messages.showTimedMessage(QStringLiteral("در قسمت تعاريف بايد حداقل يك گروه كارمند ايجاد كنيد"));
        return false;
    case MenuEntry::Guard::HistoryExists:
        if (m_context.data.rowCount(QStringLiteral("History")) > 0)
            return true;
        m_context.messages.showTimedMessage(QStringLiteral("هيچ ليستي جهت تصحيح وجود ندارد !!"));
        return false;
    case MenuEntry::Guard::JobSetupExists:
        if (m_context.data.rowCount(QStringLiteral("JobSetup")) > 0)
            return true;
        // Unlike the other two guards, this one uses showMessage rather than a timed message.
        m_context.messages.showMessage(QStringLiteral("هيچ حكمي در سيستم وجود ندارد"));
        return false;
    }
    return false;
}

bool MainMenuController::trigger(const QString &commandObjectName)
{
    const MenuEntry *entry = MainMenuModel::find(commandObjectName);
    // Exit entries are not commands, so they are refused here and left to the main window.
    if (!entry || entry->kind != MenuEntry::Kind::Command || !hasWindow(entry->window))
        return false;
    if (!guardPasses(*entry))
        return false;
    m_openers.value(entry->window)();
    return true;
}
