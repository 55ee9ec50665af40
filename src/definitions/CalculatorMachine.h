#pragma once

#include "common/Amount.h"

#include <QString>

// The desk calculator: an entry shown with thousands separators, an accumulator and one
// pending operation, chained left to right like a pocket calculator.
class CalculatorMachine
{
public:
    static constexpr int DisplayLimit = 18;

    const QString &display() const { return m_display; }
    Amount accumulator() const { return m_accumulator; }
    QChar pending() const { return m_pending; }

    // Appends digits: factor 10 with digit d, or 100 for "00" and 1000 for "000" with digit 0.
    // False (the window beeps) when the display is full or the entry would not fit.
    bool digit(int d, int factor = 10);
    // "+", "-", "*" or "/".
    void operation(QChar op);
    void equals();
    void backspace();
    void clearEntry();
    void clearAll();

private:
    enum class Applied { Yes, NothingPending, Failed };
    Applied applyPending();
    Amount entry() const;
    void fail(const QString &text);

    Amount m_accumulator;
    QChar m_pending;
    QString m_display;
};
