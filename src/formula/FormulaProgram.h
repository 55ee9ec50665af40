#pragma once

#include "common/Amount.h"

#include <QString>
#include <cstdint>
#include <vector>

class EvaluatorErrors;
class Messages;
class RefListRow;

// A formula already scanned against a fixed set of names: the sequence of value pushes
// and operator applications the scanner performs, and the error that ends the scan, if
// any. Running it repeats exactly what the scanner does with a month row's values,
// without reading the text again.
class FormulaProgram
{
public:
    static constexpr int MaxValues = 200;

    FormulaProgram();

    // Recording keeps the scanner's own limits: a push beyond 200 values records error 30
    // and an operator without two operands error 25, so a program that runs never leaves
    // its stack.
    void pushValue(Amount value);
    void pushColumn(int position);
    void apply(int operatorIndex);
    void fail(int code, const QString &extra);

    // Returns value stack cell 0 as the scanner would; *errorCode gets the first error (0 for none).
    Amount run(const RefListRow &row, const EvaluatorErrors &errors, Messages &messages, int *errorCode = nullptr) const;

    bool endsInError() const { return m_failCode != 0; }
    // Steps run, the closing one not counted.
    size_t size() const { return m_steps.size() - 1; }

private:
    // One more value on the stack while recording; false (error 30 at the limit) when not.
    bool reserveValue();
    // Each step is one dispatch. Pushes followed at once by an application are fused into
    // it (the pushed value is the right operand, and its stack cell is never read again);
    // two pushed constants and their operator become the result when it computes without
    // error, so that a failing one still fails where the scanner fails.
    enum Code : uint8_t {
        End,
        PushValue,
        PushColumn,
        Apply,                         // + operator index - 1, for each kind below
        ApplyValue = Apply + 6,        // right operand a constant
        ApplyColumn = ApplyValue + 6,  // right operand a column
        PushColumns = ApplyColumn + 6, // push a column, right operand another column
        MultiplyWhole = PushColumns + 6, // "*" by a whole constant: an integer product
        DivideConstant,                // "/" by a constant other than 0, held as a double
        CodeCount
    };
    struct Step
    {
        uint8_t code = End;
        int16_t column = 0; // 0-based index into the row's columns
        int16_t other = 0;  // the right operand's column for PushColumns
        union {
            int64_t ticks = 0; // a constant; for MultiplyWhole the whole factor
            double real;       // for DivideConstant
        };
    };

    void append(const Step &step);
    Step &last() { return m_steps[m_steps.size() - 2]; }
    bool recording() const { return m_failCode == 0; }

    std::vector<Step> m_steps; // always closed by an End step
    int m_depth = 0;           // values on the stack after the recorded steps
    int m_failCode = 0;
    QString m_failExtra;
};
