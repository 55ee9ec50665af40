#pragma once

#include "app/AppContext.h"
#include "shell/MainMenuController.h"
#include "shell/ui/Dolvira.h"

class WidgetMessages;

// The program's main window, every subsystem's windows registered behind its commands, shown;
// while it is open the clerk's messages stand over it. The program and the month walk open it
// here, so the walk sees what the clerk sees.
class ProgramWindow
{
public:
    ProgramWindow(AppContext context, WidgetMessages &messages);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow &) = delete;
    ProgramWindow &operator=(const ProgramWindow &) = delete;

    Dolvira &window() { return m_window; }

private:
    WidgetMessages &m_messages;
    MainMenuController m_controller;
    Dolvira m_window;
};
