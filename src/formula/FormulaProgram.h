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
    void pushValue(Amount value);
    void pushColumn(int position);
    void apply(int operatorIndex);
    void fail(int code, const QString &extra);

    // Returns value stack cell 0 as the scanner would; *errorCode gets the first error (0 for none).
    Amount run(const RefListRow &row, const EvaluatorErrors &errors, Messages &messages, int *errorCode = nullptr) const;

    bool endsInError() const { return m_failCode != 0; }
    size_t size() const { return m_steps.size(); }

private:
    // A push followed at once by an application is one step: the pushed value is the right
    // operand, and its stack cell is never read again, so it need not be written.
    // The operator is folded into the step's code (kind × 8 + operator) so that running a
    // step takes a single dispatch.
    enum Kind : uint8_t { Value = 0, Column = 1, Apply = 2, ApplyValue = 3, ApplyColumn = 4 };
    struct Step
    {
        uint8_t code;
        int16_t position;
        int64_t ticks;
    };
    static constexpr uint8_t stepCode(Kind kind, int operatorIndex) { return uint8_t(kind * 8 + operatorIndex); }
    std::vector<Step> m_steps;
    int m_failCode = 0;
    QString m_failExtra;
};
