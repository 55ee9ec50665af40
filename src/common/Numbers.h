#pragma once

#include "common/Amount.h"

#include <QString>
#include <cstdint>

// Text forms of numbers and amounts, and the key filter of numeric boxes.
namespace Numbers {

// "1,234,567": rounded to a whole number, grouped by three; zero is empty text.
QString FormatAmount(Amount amount);
// The amount exactly as stored, its whole part grouped by thousands ("1,250,000", "0",
// "-12,000.5"), for a box the clerk edits: the typed-number reader reads it back unchanged.
QString GroupedAmount(Amount amount);
// The decimal digits of n, no blank, no sign, no leading zeros ("7", "1380").
QString NumberText(uint32_t n);
QString StripCommas(const QString &text);
// Digits (ASCII, Persian or Arabic-Indic) and control keys (code below 32) pass; everything
// else is discarded.
bool IsNumericKey(uint16_t code);

} // namespace Numbers
