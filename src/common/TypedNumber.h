#pragma once

#include "common/Amount.h"

#include <QString>
#include <cstdint>

// The numeric value of what a clerk typed into a box, read the forgiving way the windows
// read it: leading blanks skipped, then an optional sign, digits and one decimal point;
// whatever follows is ignored, and text without a leading number counts as 0.
namespace TypedNumber {

double value(const QString &typed);
// Rounded to a whole number, halves to even; kept within the 64-bit range.
int64_t rounded(const QString &typed);
// Rounded and then held to the 32-bit range, the nearest allowed value.
int32_t rounded32(const QString &typed);
// As a currency amount (four decimals); 0 when nothing numeric leads the text.
Amount amount(const QString &typed);

} // namespace TypedNumber
