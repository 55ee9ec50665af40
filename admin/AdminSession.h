#pragma once

#include "TerminalMessages.h"
#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "shell/Session.h"

// The program's session for a command, on a data folder the caller has already locked
// (runCommandLine takes it through Session::takeFolder), with the clerk's messages on the
// terminal. What recovery set aside is told at once; a History recovery cannot read fails
// the command. Throws StartupError when the folder cannot be opened.
class AdminSession
{
public:
    explicit AdminSession(const DataPaths &paths);

    AppContext context() { return m_session.context(m_messages); }
    TerminalMessages &messages() { return m_messages; }
    DataLink &data() { return m_session.dataLink(); }
    const WorkingState &state() const { return m_state; }
    // What recovery did as the session opened.
    const MonthListRecovery::Result &recovery() const { return m_session.recovery(); }

private:
    WorkingState m_state;
    TerminalMessages m_messages;
    Session m_session;
};
