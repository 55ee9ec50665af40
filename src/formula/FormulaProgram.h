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
    enum class Kind : uint8_t { Value, Column, Apply };
    struct Step
    {
        Kind kind;
        uint8_t operatorIndex;
        int16_t position;
        int64_t ticks;
    };
    std::vector<Step> m_steps;
    int m_failCode = 0;
    QString m_failExtra;
};
