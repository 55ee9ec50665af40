#include "formula/FormulaProgram.h"

#include "formula/EvaluatorErrors.h"
#include "formula/OperatorTable.h"
#include "storage/RefListRow.h"

void FormulaProgram::pushValue(Amount value)
{
    m_steps.push_back({Kind::Value, 0, 0, value.ticks()});
}

void FormulaProgram::pushColumn(int position)
{
    m_steps.push_back({Kind::Column, 0, int16_t(position), 0});
}

void FormulaProgram::apply(int operatorIndex)
{
    m_steps.push_back({Kind::Apply, uint8_t(operatorIndex), 0, 0});
}

void FormulaProgram::fail(int code, const QString &extra)
{
    m_failCode = code;
    m_failExtra = extra;
}

Amount FormulaProgram::run(const RefListRow &row, const EvaluatorErrors &errors, Messages &messages, int *errorCode) const
{
    // The recorded scan never holds more than 200 values nor applies an operator to fewer
    // than two, so the stack needs no checks here.
    int64_t values[201];
    values[0] = 0;
    int count = 0;
    for (const Step &step : m_steps) {
        switch (step.kind) {
        case Kind::Value:
            values[count++] = step.ticks;
            break;
        case Kind::Column:
            values[count++] = row.columns[size_t(step.position - 1)].ticks();
            break;
        case Kind::Apply: {
            Amount result;
            const int code = OperatorTable::apply(step.operatorIndex, Amount::fromTicks(values[count - 2]),
                                                  Amount::fromTicks(values[count - 1]), result);
            if (code != 0) {
                errors.report(code, QString(), messages);
                if (errorCode)
                    *errorCode = code;
                return Amount::fromTicks(values[0]);
            }
            values[count - 2] = result.ticks();
            --count;
            break;
        }
        }
    }
    if (m_failCode != 0)
        errors.report(m_failCode, m_failExtra, messages);
    if (errorCode)
        *errorCode = m_failCode;
    return Amount::fromTicks(values[0]);
}
