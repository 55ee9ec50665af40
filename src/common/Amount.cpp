/*
 * Conversions and checked arithmetic for Amount's tick count. Text and doubles become ticks with
 * half-even rounding at the fourth decimal, and they are refused when they do not fit in 64 bits.
 * Whole-number rounding, addition and subtraction work on the ticks directly.
 */
#include "common/Amount.h"

#include <cmath>
#include <limits>

namespace {

// Divides with truncation, then steps one away from zero when twice the remainder passes the
// divisor, or equals it with a tie to break. With a divisor of 10000, 25000 gives 2 half-even and
// 3 half-away, while -15000 gives -2 either way.
int64_t divideRounded(int64_t value, int64_t divisor, bool halfEven)
{
    int64_t quotient = value / divisor;
    int64_t remainder = value % divisor;
    int64_t twice = std::abs(remainder) * 2;
    if (twice > divisor || (twice == divisor && (!halfEven || (quotient % 2 != 0))))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

} // namespace

std::optional<Amount> Amount::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double scaled = std::nearbyint(value * double(Scale)); // default mode: halves to even
    // Both bounds are 2 to the 63rd, so the conversion below stays within int64.
    if (scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        return std::nullopt;
    return fromTicks(int64_t(scaled));
}

std::optional<Amount> Amount::parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[i] == u'-' || t[i] == u'+') {
        negative = t[i] == u'-';
        ++i;
    }
    __int128 ticks = 0;
    int digits = 0;
    int decimals = -1;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // Only ASCII digits pass; a second decimal point also fails here.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        ++digits;
        if (decimals >= 0) {
            if (decimals == 4) {
                // a fifth decimal rounds half to even
                const int d = c.digitValue();
                bool restNonZero = false;
                for (int j = i + 1; j < t.size(); ++j)
                    if (t[j] != u'0') { if (!t[j].isDigit()) return std::nullopt; restNonZero = true; }
                // ticks already holds the four kept decimals, so "1.23455" rounds 12345 up to
                // 12346, and "1.23445" keeps 12344.
                if (d > 5 || (d == 5 && (restNonZero || (ticks % 2 != 0))))
                    ticks += 1;
                break;
            }
            ++decimals;
        }
        ticks = ticks * 10 + c.digitValue();
        // Bounds the 128-bit accumulator however many digits are typed.
        if (ticks > (__int128(1) << 70))
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    // Scales to four decimals: "-1234.5" has ticks 12345 with one decimal, which times 1000 is
    // 12345000 and is then negated.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d)
        ticks *= 10;
    if (negative)
        ticks = -ticks;
    if (ticks > std::numeric_limits<int64_t>::max() || ticks < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return fromTicks(int64_t(ticks));
}

int64_t Amount::roundedHalfEven() const { return divideRounded(m_ticks, Scale, true); }
int64_t Amount::roundedHalfAway() const { return divideRounded(m_ticks, Scale, false); }

QString Amount::toString() const
{
    const bool negative = m_ticks < 0;
    // Unsigned negation keeps the smallest int64 value representable.
    const unsigned long long magnitude = negative ? 0ULL - (unsigned long long)m_ticks : (unsigned long long)m_ticks;
    QString text = QString::number(magnitude / Scale);
    unsigned long long fraction = magnitude % Scale;
    if (fraction != 0) {
        // Pads to four places, then drops trailing zeros: fraction 5000 becomes "5" and fraction 1
        // becomes "0001".
        QString decimals = QString::number(fraction).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return negative ? u'-' + text : text;
}

std::optional<Amount> Amount::plus(Amount other) const
{
    int64_t result;
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &result))
        return std::nullopt;
    return fromTicks(result);
}

std::optional<Amount> Amount::minus(Amount other) const
{
    int64_t result;
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &result))
        return std::nullopt;
    return fromTicks(result);
}
