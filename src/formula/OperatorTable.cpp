#include "formula/OperatorTable.h"

#include <cmath>
#include <limits>

namespace OperatorTable {

namespace {

constexpr char16_t symbols[Count] = {u'+', u'-', u'*', u'/', u'^', u'%'};
constexpr int priorities[Count] = {1, 1, 2, 2, 4, 3};

constexpr int Overflow = 33;

// value / divisor to the nearest integer, halves to even; divisor > 0.
__int128 divideHalfEven(__int128 value, __int128 divisor)
{
    __int128 quotient = value / divisor;
    const __int128 remainder = value % divisor;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

int fromWide(__int128 ticks, Amount &result)
{
    if (ticks > std::numeric_limits<int64_t>::max() || ticks < std::numeric_limits<int64_t>::min())
        return Overflow;
    result = Amount::fromTicks(int64_t(ticks));
    return 0;
}

int fromDouble(double value, Amount &result)
{
    const std::optional<Amount> rounded = Amount::fromDouble(value);
    if (!rounded)
        return Overflow;
    result = *rounded;
    return 0;
}

int power(Amount a, Amount b, Amount &result)
{
    if (a.ticks() == 0 && b.ticks() == 0)
        return 21;
    const double base = a.toDouble();
    const double exponent = b.toDouble();
    if (base < 0) {
        // A negative base is allowed only for an exponent whose reciprocal rounds to an odd number.
        const double reciprocal = std::nearbyint(1.0 / exponent);
        if (!std::isfinite(reciprocal) || std::fmod(reciprocal, 2.0) == 0.0)
            return 22;
        if (exponent != std::trunc(exponent))
            return fromDouble(-std::pow(-base, exponent), result); // the odd root keeps the sign
    }
    return fromDouble(std::pow(base, exponent), result);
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

int apply(int index, Amount a, Amount b, Amount &result)
{
    switch (index) {
    case 1: {
        int64_t sum;
        if (__builtin_add_overflow(a.ticks(), b.ticks(), &sum))
            return Overflow;
        result = Amount::fromTicks(sum);
        return 0;
    }
    case 2: {
        int64_t difference;
        if (__builtin_sub_overflow(a.ticks(), b.ticks(), &difference))
            return Overflow;
        result = Amount::fromTicks(difference);
        return 0;
    }
    case 3:
        return fromWide(divideHalfEven(__int128(a.ticks()) * b.ticks(), Amount::Scale), result);
    case 4:
        if (b.ticks() == 0)
            return 20;
        return fromDouble(a.toDouble() / b.toDouble(), result);
    case 5:
        return power(a, b, result);
    case 6:
        // a percent of b: a × b ÷ 100
        return fromWide(divideHalfEven(__int128(a.ticks()) * b.ticks(), Amount::Scale * 100), result);
    default:
        return 23;
    }
}

} // namespace OperatorTable
