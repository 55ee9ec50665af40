#include "formula/FormulaProgram.h"

#include "formula/EvaluatorErrors.h"
#include "formula/OperatorTable.h"
#include "storage/RefListRow.h"

namespace {

constexpr int Multiply = 3;
constexpr int Divide = 4;

// OperatorTable::apply, with a shorter way for a product whose right operand is whole:
// its divisibility does not wait for the left operand, and the product needs no rounding.
// A product that does not fit goes the exact way, which reports it.
template<int Operator>
inline int applyOperator(int64_t a, int64_t b, int64_t &result)
{
    if constexpr (Operator == Multiply) {
        const int64_t whole = b / Amount::Scale;
        if (whole * Amount::Scale == b && !__builtin_mul_overflow(a, whole, &result)) [[likely]]
            return 0;
    }
    return OperatorTable::apply(Operator, a, b, result);
}

} // namespace

FormulaProgram::FormulaProgram()
{
    m_steps.push_back(Step{});
}

void FormulaProgram::append(const Step &step)
{
    m_steps.back() = step;
    m_steps.push_back(Step{});
}

bool FormulaProgram::reserveValue()
{
    if (!recording())
        return false;
    if (m_depth == MaxValues) {
        fail(EvaluatorError::TooManyValues, QString());
        return false;
    }
    ++m_depth;
    return true;
}

void FormulaProgram::pushValue(Amount value)
{
    if (!reserveValue())
        return;
    Step step;
    step.code = PushValue;
    step.ticks = value.ticks();
    append(step);
}

void FormulaProgram::pushColumn(int position)
{
    if (!reserveValue())
        return;
    Step step;
    step.code = PushColumn;
    step.column = int16_t(position - 1);
    append(step);
}

void FormulaProgram::apply(int operatorIndex)
{
    if (!recording())
        return;
    if (operatorIndex < 1 || operatorIndex > OperatorTable::Count) {
        fail(EvaluatorError::UnknownOperator, QString());
        return;
    }
    if (m_depth < 2) {
        fail(EvaluatorError::MissingOperand, QString());
        return;
    }
    --m_depth;
    const int op = operatorIndex - 1;
    const size_t steps = m_steps.size() - 1;
    Step &right = last();
    if (right.code == PushValue) {
        if (steps >= 2 && m_steps[steps - 2].code == PushValue) {
            // Both operands constant: the result is a constant too, unless it is an error,
            // which must still happen, and be reported, when the scanner reaches it.
            Step &left = m_steps[steps - 2];
            int64_t folded = 0;
            if (OperatorTable::apply(operatorIndex, left.ticks, right.ticks, folded) == 0) {
                left.ticks = folded;
                m_steps.pop_back();
                m_steps.back() = Step{};
                return;
            }
        }
        if (operatorIndex == Multiply && right.ticks % Amount::Scale == 0) {
            right.code = MultiplyWhole;
            right.ticks /= Amount::Scale;
        } else if (operatorIndex == Divide && right.ticks != 0) {
            right.code = DivideConstant;
            right.real = double(right.ticks);
        } else {
            right.code = uint8_t(ApplyValue + op);
        }
        return;
    }
    if (right.code == PushColumn) {
        if (steps >= 2 && m_steps[steps - 2].code == PushColumn) {
            Step &left = m_steps[steps - 2];
            left.code = uint8_t(PushColumns + op);
            left.other = right.column;
            m_steps.pop_back();
            m_steps.back() = Step{};
            return;
        }
        right.code = uint8_t(ApplyColumn + op);
        return;
    }
    Step step;
    step.code = uint8_t(Apply + op);
    append(step);
}

void FormulaProgram::fail(int code, const QString &extra)
{
    if (!recording())
        return;
    m_failCode = code;
    m_failExtra = extra;
}

// The top of the value stack lives in a register (top); the cells below it in the array,
// from index 1 up (index 0 takes the first push's empty top). Cell 0 is therefore top
// while at most one value is held, else below[1].
//
// Dispatch is threaded: each step jumps straight to the next step's code, so each has its
// own branch to predict.
Amount FormulaProgram::run(const RefListRow &row, const EvaluatorErrors &errors, Messages &messages, int *errorCode) const
{
#define DOLVIRA_OPERATOR_LABELS(KIND) &&KIND##1, &&KIND##2, &&KIND##3, &&KIND##4, &&KIND##5, &&KIND##6
    static const void *const labels[CodeCount] = {
        &&end, &&pushValue, &&pushColumn,
        DOLVIRA_OPERATOR_LABELS(apply), DOLVIRA_OPERATOR_LABELS(applyValue), DOLVIRA_OPERATOR_LABELS(applyColumn),
        DOLVIRA_OPERATOR_LABELS(pushColumns), &&multiplyWhole, &&divideConstant,
    };
#undef DOLVIRA_OPERATOR_LABELS

    int64_t below[MaxValues + 1];
    int64_t *next = below; // the cell the next push moves the top into
    int64_t top = 0;
    int64_t result;
    int code;
    const Amount *const columns = row.columns.data();
    const Step *step = m_steps.data();

#define DOLVIRA_NEXT goto *labels[(++step)->code]
#define DOLVIRA_RESULT(CALL)    \
    code = CALL;                \
    if (code != 0) [[unlikely]] \
        goto failed;            \
    top = result;               \
    DOLVIRA_NEXT
// Operands a and b, the result replacing a: the stack keeps both operands on an error.
#define DOLVIRA_OPERATOR_STEPS(OP)                                                                        \
    apply##OP:                                                                                            \
        code = applyOperator<OP>(next[-1], top, result);                                           \
        if (code != 0) [[unlikely]]                                                                       \
            goto failed;                                                                                  \
        top = result;                                                                                     \
        --next;                                                                                           \
        DOLVIRA_NEXT;                                                                                     \
    applyValue##OP:                                                                                       \
        DOLVIRA_RESULT(applyOperator<OP>(top, step->ticks, result));                               \
    applyColumn##OP:                                                                                      \
        DOLVIRA_RESULT(applyOperator<OP>(top, columns[step->column].ticks(), result));             \
    pushColumns##OP:                                                                                      \
        *next++ = top;                                                                                    \
        top = columns[step->column].ticks();                                                              \
        DOLVIRA_RESULT(applyOperator<OP>(top, columns[step->other].ticks(), result));

    goto *labels[step->code];

pushValue:
    *next++ = top;
    top = step->ticks;
    DOLVIRA_NEXT;
pushColumn:
    *next++ = top;
    top = columns[step->column].ticks();
    DOLVIRA_NEXT;
    DOLVIRA_OPERATOR_STEPS(1)
    DOLVIRA_OPERATOR_STEPS(2)
    DOLVIRA_OPERATOR_STEPS(3)
    DOLVIRA_OPERATOR_STEPS(4)
    DOLVIRA_OPERATOR_STEPS(5)
    DOLVIRA_OPERATOR_STEPS(6)
multiplyWhole:
    if (__builtin_mul_overflow(top, step->ticks, &result)) [[unlikely]] {
        // the exact product of the ticks, which does not fit either
        code = OperatorTable::apply(Multiply, top, step->ticks * Amount::Scale, result);
        if (code != 0)
            goto failed;
    }
    top = result;
    DOLVIRA_NEXT;
divideConstant:
    DOLVIRA_RESULT(OperatorTable::quotientBy(top, step->real, result));

#undef DOLVIRA_OPERATOR_STEPS
#undef DOLVIRA_RESULT
#undef DOLVIRA_NEXT

end:
    if (m_failCode != 0)
        errors.report(m_failCode, m_failExtra, messages);
    if (errorCode)
        *errorCode = m_failCode;
    return Amount::fromTicks(next - below <= 1 ? top : below[1]);

failed:
    errors.report(code, QString(), messages);
    if (errorCode)
        *errorCode = code;
    return Amount::fromTicks(next - below <= 1 ? top : below[1]);
}
