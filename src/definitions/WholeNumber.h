#pragma once

#include "common/Amount.h"
#include "app/AppContext.h"

#include <cstdint>
#include <optional>

// Column values are whole 32-bit numbers, rounded halves to even.
namespace WholeNumber {

// Empty when the value is not finite or does not fit 64 bits.
std::optional<int64_t> halfEven(double value);

// A value beyond 32 bits cannot be stored: it is reported as an overflow (the evaluator's
// error 33) and gives 0.
int32_t toInt32(double value, AppContext &context);
int32_t toInt32(Amount value, AppContext &context);

} // namespace WholeNumber
