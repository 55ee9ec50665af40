/*
 * Fills an employee's month row from the staff group's plan. plan caches each group's
 * GroupColumnPlan. Both calculate methods run the same pass over its columns and differ only in
 * how a decree constant is derived; then the loan register derives the remainders. A value that
 * cannot be represented is reported through the evaluator and becomes a default Amount.
 */
#include "payroll/EmployeeCalculation.h"

#include "formula/FormulaEvaluator.h"
#include "storage/DataLink.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"

EmployeeCalculation::EmployeeCalculation(AppContext context)
    : m_context(context), m_columns(context)
{
}

const GroupColumnPlan &EmployeeCalculation::plan(int groupCode)
{
    auto found = m_plans.find(groupCode);
    if (found == m_plans.end())
        found = m_plans.emplace(groupCode, GroupColumnPlan::load(m_context.data.paths().groupFile(groupCode))).first;
    return found->second;
}

Amount EmployeeCalculation::overflow()
{
    // Without an evaluator the overflow is not reported; only the default Amount is returned.
    if (m_context.evaluator)
        m_context.evaluator->ReportEvaluatorError(EvaluatorError::Overflow, QString(), m_context.messages);
    return Amount();
}

template<typename DecreeValue>
void EmployeeCalculation::pass(RefListRow &row, const GroupColumnPlan &plan, const DecreeValue &decree)
{
    for (const GroupColumnPlan::Column &column : plan.columns()) {
        switch (column.kind) {
        case GroupColumnPlan::Kind::DecreeConstant:
            row.setColumn(column.position, decree(column.position));
            break;
        case GroupColumnPlan::Kind::TableComparison:
            // Table and formula columns see the row as the pass has left it so far.
            row.setColumn(column.position, Amount::fromWhole(m_columns.TableColumnValue(column.settings, row)));
            break;
        case GroupColumnPlan::Kind::Formula:
            row.setColumn(column.position, Amount::fromWhole(m_columns.FormulaColumnValue(column.settings, row)));
            break;
        case GroupColumnPlan::Kind::Unchanged:
            break;
        }
    }
}

void EmployeeCalculation::calculateCreation(RefListRow &row, const GroupColumnPlan &plan, int monthDays, const LoanRegister &loans)
{
    const int64_t divisor = monthDays;
    pass(row, plan, [&](int position) {
        const Amount days = row.column(RefListLayout::DaysPosition);
        if (divisor == 0)
            return overflow();
        // For example, a rounded base of 3,100,000 over 31 days gives 100,000 per day; 3,100,030
        // gives the same, because the remainder is dropped before the multiplication by days.
        const int64_t perDay = row.column(position).roundedHalfEven() / divisor; // truncated toward zero
        int64_t ticks = 0;
        if (__builtin_mul_overflow(days.ticks(), perDay, &ticks))
            return overflow();
        return Amount::fromTicks(ticks);
    });
    loans.deriveRemainders(row, LoanRegister::Form::Creation, m_context.messages);
}

void EmployeeCalculation::calculateCorrection(RefListRow &row, const RefListRow &baseRow, const GroupColumnPlan &plan,
                                              int monthDays, const LoanRegister &loans)
{
    pass(row, plan, [&](int position) {
        const double days = row.column(RefListLayout::DaysPosition).toDouble();
        // The base comes from the reference row, not from the row being corrected, so a corrected
        // decree column is never fed its own earlier result.
        const std::optional<Amount> value = Amount::fromDouble(days * (baseRow.column(position).toDouble() / double(monthDays)));
        return value ? *value : overflow();
    });
    loans.deriveRemainders(row, LoanRegister::Form::Correction, m_context.messages);
}
