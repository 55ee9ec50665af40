/*
 * Turns doubles or Amounts into whole numbers, rounding halves to even, and caps them at what an
 * Amount can hold. A value that is out of range or not finite gives 0 and an overflow report when
 * an evaluator is present.
 */
#include "definitions/WholeNumber.h"

#include "formula/FormulaEvaluator.h"

#include <cmath>
#include <limits>

namespace WholeNumber {

namespace {

// The largest whole that still fits in 64 bits once multiplied by Amount::Scale.
constexpr int64_t LargestWhole = std::numeric_limits<int64_t>::max() / Amount::Scale;

int64_t checkedWhole(std::optional<int64_t> whole, AppContext &context)
{
    if (whole && *whole >= -LargestWhole && *whole <= LargestWhole)
        return *whole;
    // Without an evaluator the overflow is not reported and 0 is returned.
    if (context.evaluator)
        context.evaluator->ReportEvaluatorError(EvaluatorError::Overflow, QString(), context.messages);
    return 0;
}

} // namespace

std::optional<int64_t> halfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value); // the default rounding: halves to even
    // 2^63 itself does not fit in int64_t, while -2^63 does; hence >= above and < below.
    if (rounded >= 9.2233720368547758e18 || rounded < -9.2233720368547758e18)
        return std::nullopt;
    return int64_t(rounded);
}

int64_t toWhole(double value, AppContext &context)
{
    return checkedWhole(halfEven(value), context);
}

int64_t toWhole(Amount value, AppContext &context)
{
    return checkedWhole(value.roundedHalfEven(), context);
}

} // namespace WholeNumber
