#include "formula/FormulaProgram.h"

#include "formula/EvaluatorErrors.h"
#include "formula/OperatorTable.h"
#include "storage/RefListRow.h"

void FormulaProgram::pushValue(Amount value)
{
    m_steps.push_back({stepCode(Value, 0), 0, value.ticks()});
}

void FormulaProgram::pushColumn(int position)
{
    m_steps.push_back({stepCode(Column, 0), int16_t(position), 0});
}

void FormulaProgram::apply(int operatorIndex)
{
    if (!m_steps.empty() && m_steps.back().code == stepCode(Value, 0))
        m_steps.back().code = stepCode(ApplyValue, operatorIndex);
    else if (!m_steps.empty() && m_steps.back().code == stepCode(Column, 0))
        m_steps.back().code = stepCode(ApplyColumn, operatorIndex);
    else
        m_steps.push_back({stepCode(Apply, operatorIndex), 0, 0});
}

void FormulaProgram::fail(int code, const QString &extra)
{
    m_failCode = code;
    m_failExtra = extra;
}

// One case per kind of application and operator; the operator is a constant in each.
#define DOLVIRA_OPERATOR_STEPS(OP)                                                                              \
    case stepCode(Apply, OP):                                                                                   \
        code = OperatorTable::apply(OP, values[top - 1], values[top], values[top - 1]);                         \
        --top;                                                                                                  \
        break;                                                                                                  \
    case stepCode(ApplyValue, OP):                                                                              \
        code = OperatorTable::apply(OP, values[top], step->ticks, values[top]);                                 \
        break;                                                                                                  \
    case stepCode(ApplyColumn, OP):                                                                             \
        code = OperatorTable::apply(OP, values[top], row.columns[size_t(step->position - 1)].ticks(), values[top]); \
        break;

Amount FormulaProgram::run(const RefListRow &row, const EvaluatorErrors &errors, Messages &messages, int *errorCode) const
{
    // The recorded scan never holds more than 200 values nor applies an operator to fewer
    // than two, so the stack needs no checks here.
    int64_t values[201];
    values[0] = 0;
    int top = -1;
    int code = 0;
    const Step *step = m_steps.data();
    const Step *const end = step + m_steps.size();
    for (; step != end; ++step) {
        switch (step->code) {
        case stepCode(Value, 0):
            values[++top] = step->ticks;
            continue;
        case stepCode(Column, 0):
            values[++top] = row.columns[size_t(step->position - 1)].ticks();
            continue;
        DOLVIRA_OPERATOR_STEPS(1)
        DOLVIRA_OPERATOR_STEPS(2)
        DOLVIRA_OPERATOR_STEPS(3)
        DOLVIRA_OPERATOR_STEPS(4)
        DOLVIRA_OPERATOR_STEPS(5)
        DOLVIRA_OPERATOR_STEPS(6)
        default:
            code = 23;
            break;
        }
        if (code != 0) [[unlikely]] {
            errors.report(code, QString(), messages);
            if (errorCode)
                *errorCode = code;
            return Amount::fromTicks(values[0]);
        }
    }
    if (m_failCode != 0)
        errors.report(m_failCode, m_failExtra, messages);
    if (errorCode)
        *errorCode = m_failCode;
    return Amount::fromTicks(values[0]);
}
