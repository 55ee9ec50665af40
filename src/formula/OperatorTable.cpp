/*
 * Gives the six operator characters 1-based indexes and priorities, and does the out-of-line tick
 * arithmetic: products and powers are rounded back to ticks with halves to even, and overflow is
 * reported as an evaluator error. symbol and priority read entry index − 1 without a check, so
 * they need 1..Count and never the 0 that indexOf returns for a non-operator.
 */
#include "formula/OperatorTable.h"

#include <limits>

namespace OperatorTable {

namespace {

constexpr char16_t symbols[Count] = {u'+', u'-', u'*', u'/', u'^', u'%'};
constexpr int priorities[Count] = {1, 1, 2, 2, 4, 3};

// C++ division truncates toward zero, so a tie is pushed away from zero only when q is odd; the
// divisor must be positive. 35/10 gives q 3 and rest 5, a tie with odd 3, so 4; 25/10 stays 2;
// −35/10 gives −4.
__int128 divideHalfEven(__int128 value, __int128 divisor)
{
    __int128 q = value / divisor;
    const __int128 remainder = value % divisor;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && q % 2 != 0))
        q += value < 0 ? -1 : 1;
    return q;
}

} // namespace

int indexOf(QChar c)
{
    for (int i = 0; i < Count; ++i)
        if (c.unicode() == symbols[i])
            return i + 1;
    return 0;
}

QChar symbol(int index)
{
    return QChar(symbols[index - 1]);
}

int priority(int index)
{
    return priorities[index - 1];
}

bool toTicks(double units, int64_t &result)
{
    if (!std::isfinite(units))
        return false;
    // Magnitudes under 2^52 are rounded to whole ticks, halves to even, by the same
    // add-and-subtract shift as quotientBy; larger doubles are already whole.
    double scaled = units * double(Amount::Scale);
    if (std::fabs(scaled) < 4503599627370496.0) {
        const double shift = std::copysign(4503599627370496.0, scaled);
        scaled = (scaled + shift) - shift;
    }
    // Anything at or beyond ±2^63 does not fit int64_t, so it fails instead of being converted.
    if (scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        return false;
    result = int64_t(scaled);
    return true;
}

int wideProduct(int64_t a, int64_t b, int64_t divisor, int64_t &result)
{
    // The 128-bit product of two int64 values cannot overflow, so only the rounded quotient is
    // checked against the int64 range.
    const __int128 wide = divideHalfEven(__int128(a) * b, divisor);
    if (wide > std::numeric_limits<int64_t>::max() || wide < std::numeric_limits<int64_t>::min())
        return EvaluatorError::Overflow;
    result = int64_t(wide);
    return 0;
}

int power(int64_t a, int64_t b, int64_t &result)
{
    if (a == 0 && b == 0)
        return EvaluatorError::ZeroToTheZero;
    const double base = double(a) / double(Amount::Scale);
    const double exponent = double(b) / double(Amount::Scale);
    if (base < 0 && b != 0) {
        // A negative base is allowed only for an exponent whose reciprocal rounds to an odd number
        // (any number to the power 0 is 1).
        const double reciprocal = std::nearbyint(1.0 / exponent);
        // Example: an exponent of 1/3 has reciprocal 3, which is odd, so it passes.
        if (!std::isfinite(reciprocal) || std::fmod(reciprocal, 2.0) == 0.0)
            return EvaluatorError::NegativeBase;
        // std::pow gives no real result for a negative base with a fractional exponent, so the
        // root of the magnitude is taken and negated: base −8 with exponent 1/3 yields −2.
        if (exponent != std::trunc(exponent))
            return toTicks(-std::pow(-base, exponent), result) ? 0 : EvaluatorError::Overflow; // the odd root keeps the sign
    }
    return toTicks(std::pow(base, exponent), result) ? 0 : EvaluatorError::Overflow;
}

} // namespace OperatorTable
