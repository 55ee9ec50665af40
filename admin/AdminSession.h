#pragma once

#include "TerminalMessages.h"
#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "formula/FormulaEvaluator.h"
#include "payroll/MonthListRecovery.h"
#include "storage/DataLink.h"

#include <memory>

// What the program's start-up gives the windows, for a command on a data folder the caller
// has already locked: the databases opened, a killed creation or deletion cleared away,
// today's date and the month names, and the formula evaluator.
class AdminSession
{
public:
    explicit AdminSession(const DataPaths &paths);
    ~AdminSession();

    AppContext context() { return {m_state, m_data, m_messages, m_evaluator.get()}; }
    TerminalMessages &messages() { return m_messages; }
    DataLink &data() { return m_data; }
    const WorkingState &state() const { return m_state; }
    // What recovery did as the session opened.
    const MonthListRecovery::Result &recovery() const { return m_recovery; }

private:
    WorkingState m_state;
    DataLink m_data;
    TerminalMessages m_messages;
    MonthListRecovery::Result m_recovery;
    std::unique_ptr<FormulaEvaluator> m_evaluator;
};
