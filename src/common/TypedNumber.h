#pragma once

#include "common/Amount.h"

#include <QChar>
#include <QString>
#include <cstdint>

// The one reader of what a clerk types into a box that takes a number, an amount, a code or a
// date part. It reads the way the windows always have: leading blanks skipped, then an optional
// sign, digits and one decimal mark; whatever follows is ignored, and text without a leading
// number counts as 0. A clerk on a Persian keyboard types Persian (۰–۹) or Arabic-Indic (٠–٩)
// digits, "٫" for the decimal mark and "٬" between thousands, so all of these are read too:
// digits of any of the three scripts, "." or "٫" as the decimal mark, and ",", "٬" or "،" between
// digits of the whole part ("1,500,000" is one million five hundred thousand, never 1).
namespace TypedNumber {

// 0 to 9 for an ASCII, Persian or Arabic-Indic digit; -1 for any other character.
int digitValue(QChar c);

double value(const QString &typed);
// Rounded to a whole number, halves to even, from the exact decimal text; held to the
// 64-bit range.
int64_t rounded(const QString &typed);
// Rounded and then held to the 32-bit range, the nearest allowed value.
int32_t rounded32(const QString &typed);
// Exactly, as a currency amount (a fifth decimal rounds half to even); 0 when nothing
// numeric leads the text or the number does not fit.
Amount amount(const QString &typed);

} // namespace TypedNumber
