/*
 * Wraps one FormulaMachine that checks, evaluates or records formulas, using scanner tables and
 * error texts loaded from the base. Each call reruns the same shared machine in its own mode, so
 * the machine's state after a call belongs to that call.
 */
#include "formula/FormulaEvaluator.h"

#include "formula/FormulaProgram.h"

// m_machine is built from m_tables and m_errors, so it relies on those members being initialised
// first.
FormulaEvaluator::FormulaEvaluator(ScannerTables tables, EvaluatorErrors errors)
    : m_tables(std::move(tables)), m_errors(std::move(errors)), m_machine(m_tables, m_errors)
{
}

std::unique_ptr<FormulaEvaluator> FormulaEvaluator::InitEvaluator(Database &base)
{
    return std::make_unique<FormulaEvaluator>(ScannerTables::load(base), EvaluatorErrors::load(base));
}

bool FormulaEvaluator::CheckFormula(const QString &text, const FormulaNames &names, Messages &messages)
{
    m_machine.run(text, FormulaMachine::Mode::Check, names, nullptr, &messages, nullptr);
    // A check runs with no row, so success is read from the machine's failed flag rather than from
    // a value.
    return !m_machine.failed();
}

Amount FormulaEvaluator::EvaluateFormula(const QString &text, const FormulaNames &names, const RefListRow &row, Messages &messages)
{
    m_machine.run(text, FormulaMachine::Mode::Evaluate, names, &row, &messages, nullptr);
    // The result is read from the machine's cell zero after the run.
    return m_machine.cellZero();
}

FormulaProgram FormulaEvaluator::compile(const QString &text, const FormulaNames &names)
{
    FormulaProgram program;
    // Record mode runs with no row and no messages, filling the program instead.
    m_machine.run(text, FormulaMachine::Mode::Record, names, nullptr, nullptr, &program);
    return program;
}

void FormulaEvaluator::ReportEvaluatorError(int code, const QString &extra, Messages &messages) const
{
    m_errors.report(code, extra, messages);
}
