/*
 * Builds the controller and the main window, registers every window under the controller's
 * commands, refreshes which commands are enabled and shows the window; the destructor detaches
 * messages and closes it.
 */
#include "shell/ui/ProgramWindow.h"

#include "common/StartupMarks.h"
#include "shell/ui/ShownMark.h"
#include "shell/ui/WidgetMessages.h"
#include "shell/ui/WindowCatalog.h"

ProgramWindow::ProgramWindow(AppContext context, WidgetMessages &messages)
    : m_messages(messages), m_controller(context), m_window(context, m_controller)
{
    StartupMarks::mark("main window built");
    m_messages.setParent(&m_window);
    WindowCatalog::registerAll(m_controller, context, &m_window);
    m_window.refreshCommands();
    StartupMarks::mark("windows registered");
    // The window is watched before show so that its first paint is not missed.
    ShownMark::watch(m_window);
    m_window.show();
}

ProgramWindow::~ProgramWindow()
{
    // messages after the window has gone stand on their own
    m_messages.setParent(nullptr);
    m_window.close();
}
