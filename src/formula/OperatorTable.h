#pragma once

#include "common/Amount.h"
#include "formula/EvaluatorError.h"

#include <QChar>
#include <cmath>
#include <cstdint>

// The six operators of the formula language, indexed 1..6 in their fixed order, with
// their priorities and their currency arithmetic.
namespace OperatorTable {

constexpr int Count = 6;
// 1..6, or 0 when the character is not an operator.
int indexOf(QChar symbol);
QChar symbol(int index);
int priority(int index);

// The slow and rare cases, out of line.
int wideProduct(int64_t a, int64_t b, int64_t divisor, int64_t &result);
bool toTicks(double units, int64_t &result);
int power(int64_t a, int64_t b, int64_t &result);

// a × b ÷ Divisor in ticks, to the nearest tick, halves to even.
template<int64_t Divisor>
inline int scaledProduct(int64_t a, int64_t b, int64_t &result)
{
    int64_t product;
    if (__builtin_mul_overflow(a, b, &product)) [[unlikely]]
        return wideProduct(a, b, Divisor, result);
    int64_t q = product / Divisor;
    const int64_t remainder = product % Divisor;
    const int64_t twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > Divisor || (twice == Divisor && q % 2 != 0))
        q += product < 0 ? -1 : 1;
    result = q;
    return 0;
}

// a ÷ divisor in double precision, rounded to ticks, halves to even; divisor is the
// double of a nonzero divisor's ticks.
inline int quotientBy(int64_t a, double divisor, int64_t &result)
{
    const double scaled = double(a) / divisor * double(Amount::Scale);
    if (std::fabs(scaled) < 4503599627370496.0) [[likely]] {
        // below 2^52 adding and taking away 2^52 rounds to the nearest, halves to even
        const double shift = std::copysign(4503599627370496.0, scaled);
        result = int64_t((scaled + shift) - shift);
        return 0;
    }
    return toTicks(double(a) / divisor, result) ? 0 : EvaluatorError::Overflow;
}

// a ÷ b in double precision, rounded to ticks, halves to even.
inline int quotient(int64_t a, int64_t b, int64_t &result)
{
    if (b == 0)
        return EvaluatorError::DivisionByZero;
    return quotientBy(a, double(b), result);
}

// Applies operator index to a and b (in ticks). Returns 0 and sets result, or the
// evaluator's error code.
inline int apply(int index, int64_t a, int64_t b, int64_t &result)
{
    // result is written only on success: after an error the operand keeps its value
    int64_t exact;
    switch (index) {
    case 1:
        if (__builtin_add_overflow(a, b, &exact))
            return EvaluatorError::Overflow;
        result = exact;
        return 0;
    case 2:
        if (__builtin_sub_overflow(a, b, &exact))
            return EvaluatorError::Overflow;
        result = exact;
        return 0;
    case 3:
        return scaledProduct<Amount::Scale>(a, b, result);
    case 4:
        return quotient(a, b, result);
    case 5:
        return power(a, b, result);
    case 6:
        return scaledProduct<Amount::Scale * 100>(a, b, result); // a percent of b
    default:
        return EvaluatorError::UnknownOperator;
    }
}

inline int apply(int index, Amount a, Amount b, Amount &result)
{
    int64_t ticks = 0;
    const int code = apply(index, a.ticks(), b.ticks(), ticks);
    if (code == 0)
        result = Amount::fromTicks(ticks);
    return code;
}

} // namespace OperatorTable
