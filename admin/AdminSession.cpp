#include "AdminSession.h"

#include "common/Calendar.h"
#include "payroll/MonthListRecovery.h"

#include <QDate>

AdminSession::AdminSession(const DataPaths &paths)
    : m_data(paths)
{
    m_data.open();
    m_recovery = MonthListRecovery::runAndTell(m_data, m_messages); // every command says what was set aside
    m_state.setToday(Calendar::ComputeToday(QDate::currentDate()));
    m_state.InstallPath = paths.root();
    m_state.MonthNames = Calendar::MonthNamesList();
    m_evaluator = FormulaEvaluator::InitEvaluator(m_data.base());
}

AdminSession::~AdminSession()
{
    m_data.close();
}
