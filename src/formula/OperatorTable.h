#pragma once

#include "common/Amount.h"

#include <QChar>

// The six operators of the formula language, indexed 1..6 in their fixed order, with
// their priorities and their currency arithmetic.
namespace OperatorTable {

constexpr int Count = 6;

// 1..6, or 0 when the character is not an operator.
int indexOf(QChar symbol);
QChar symbol(int index);
int priority(int index);

// Applies operator index to a and b. Returns 0 and sets result, or the error code
// (20 division by zero, 21 zero to the power zero, 22 negative base, 33 overflow).
int apply(int index, Amount a, Amount b, Amount &result);

} // namespace OperatorTable
