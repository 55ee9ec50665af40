#pragma once

#include <cstdint>

// The days by which decree constants of a month are divided: 31 for the first six months
// of the Solar Hijri year, 30 for the rest.
namespace MonthDays {

constexpr int16_t of(int month) { return month > 6 ? 30 : 31; }

} // namespace MonthDays
