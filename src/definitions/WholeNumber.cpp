#include "definitions/WholeNumber.h"

#include "formula/FormulaEvaluator.h"

#include <cmath>
#include <limits>

namespace WholeNumber {

namespace {

int32_t checked(std::optional<int64_t> whole, AppContext &context)
{
    if (whole && *whole >= std::numeric_limits<int32_t>::min() && *whole <= std::numeric_limits<int32_t>::max())
        return int32_t(*whole);
    if (context.evaluator)
        context.evaluator->ReportEvaluatorError(EvaluatorError::Overflow, QString(), context.messages);
    return 0;
}

} // namespace

std::optional<int64_t> halfEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding: halves to even
    if (rounded >= 9.2233720368547758e18 || rounded < -9.2233720368547758e18)
        return std::nullopt;
    return int64_t(rounded);
}

int32_t toInt32(double value, AppContext &context)
{
    return checked(halfEven(value), context);
}

int32_t toInt32(Amount value, AppContext &context)
{
    return checked(value.roundedHalfEven(), context);
}

} // namespace WholeNumber
