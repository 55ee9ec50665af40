#pragma once

#include "common/Amount.h"
#include "app/AppContext.h"

#include <cstdint>
#include <optional>

// Column values are whole numbers, rounded halves to even. They are held in 64 bits: rial
// amounts pass 32 bits.
namespace WholeNumber {

// Empty when the value is not finite or does not fit 64 bits.
std::optional<int64_t> halfEven(double value);

// A whole number that an amount can hold; beyond that it is reported as an overflow (the
// evaluator's error 33) and gives 0.
int64_t toWhole(double value, AppContext &context);
int64_t toWhole(Amount value, AppContext &context);

} // namespace WholeNumber
