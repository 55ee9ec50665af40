/*
 * Accepts text only when every character passes IsNumericKey and is not a control code. Empty text
 * is Acceptable, and Intermediate is never returned.
 */
#include "common/NumericKeyValidator.h"

#include "common/Numbers.h"

#include <algorithm>

QValidator::State NumericKeyValidator::validate(QString &input, int &) const
{
    const bool digitsOnly = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return c.unicode() >= 32 && Numbers::IsNumericKey(c.unicode());
    });
    return digitsOnly ? Acceptable : Invalid;
}
