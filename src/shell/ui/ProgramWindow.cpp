#include "shell/ui/ProgramWindow.h"

#include "shell/ui/WidgetMessages.h"
#include "shell/ui/WindowCatalog.h"

ProgramWindow::ProgramWindow(AppContext context, WidgetMessages &messages)
    : m_messages(messages), m_controller(context), m_window(context, m_controller)
{
    m_messages.setParent(&m_window);
    WindowCatalog::registerAll(m_controller, context, &m_window);
    m_window.refreshCommands();
    m_window.show();
}

ProgramWindow::~ProgramWindow()
{
    // messages after the window has gone stand on their own
    m_messages.setParent(nullptr);
    m_window.close();
}
