/*
 * Runs the calculator on its display text. Each digit rebuilds the entry from the display. An
 * operation folds the entry into the accumulator with the pending operator and then stores the new
 * operator, so "2 + 3 * 4 =" gives 20. An error leaves its text on the display and clears the
 * accumulator and the pending operation.
 */
#include "definitions/CalculatorMachine.h"

#include "common/Numbers.h"
#include "definitions/CalculationTexts.h"

Amount CalculatorMachine::entry() const
{
    // Commas are dropped before parsing; whatever parse rejects counts as 0.
    return Amount::parse(Numbers::StripCommas(m_display)).value_or(Amount());
}

bool CalculatorMachine::digit(int d, int factor)
{
    if (m_display.size() >= DisplayLimit)
        return false;
    // Digits shift the whole entry: 12 with factor 10 and digit 3 gives 123, and with factor 1000
    // and digit 0 gives 12000.
    __int128 ticks = __int128(entry().ticks()) * factor + __int128(d) * Amount::Scale;
    // a full display times a thousand no longer fits a currency value
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        return false;
    m_display = Numbers::FormatAmount(Amount::fromTicks(int64_t(ticks)));
    return true;
}

void CalculatorMachine::fail(const QString &text)
{
    m_display = text;
    m_pending = QChar();
    m_accumulator = Amount();
}

CalculatorMachine::Applied CalculatorMachine::applyPending()
{
    if (m_pending.isNull())
        return Applied::NothingPending;
    const Amount e = entry();
    std::optional<Amount> result;
    switch (m_pending.unicode()) {
    case u'+': result = m_accumulator.plus(e); break;
    case u'-': result = m_accumulator.minus(e); break;
    // Multiplying and dividing go through doubles; an empty result from fromDouble shows as an
    // overflow.
    case u'*': result = Amount::fromDouble(m_accumulator.toDouble() * e.toDouble()); break;
    case u'/':
        if (e.ticks() == 0) {
            fail(CalculationTexts::DivisionByZero());
            return Applied::Failed;
        }
        result = Amount::fromDouble(m_accumulator.toDouble() / e.toDouble());
        break;
    default: break;
    }
    if (!result) {
        fail(CalculationTexts::Overflow());
        return Applied::Failed;
    }
    m_accumulator = *result;
    m_pending = QChar();
    return Applied::Yes;
}

void CalculatorMachine::operation(QChar op)
{
    const Applied applied = applyPending();
    if (applied == Applied::Failed)
        return; // the error text stays on the display
    if (applied == Applied::NothingPending)
        m_accumulator = entry();
    m_pending = op;
    m_display.clear();
}

void CalculatorMachine::equals()
{
    // Pending is cleared but the accumulator is kept, so an operation after = takes the shown
    // result as its entry.
    if (applyPending() == Applied::Yes)
        m_display = Numbers::FormatAmount(m_accumulator);
}

void CalculatorMachine::backspace()
{
    QString digits = Numbers::StripCommas(m_display);
    digits.chop(1);
    m_display = Numbers::FormatAmount(Amount::parse(digits).value_or(Amount()));
}

void CalculatorMachine::clearEntry()
{
    m_display.clear();
}

void CalculatorMachine::clearAll()
{
    m_display.clear();
    m_pending = QChar();
    m_accumulator = Amount();
}
