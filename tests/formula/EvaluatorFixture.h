#pragma once

#include "formula/FormulaNames.h"
#include "storage/RefListRow.h"

#include <QString>

// Names and a month row shared by the evaluator tests.
namespace EvaluatorFixture {

// Variables base 1000, rate 7.5, zero 0, both 111, "حقوق پايه" 5,000,000;
// columns salary (6), both (7), neg (8), days (191).
FormulaNames names();
// salary 3,000,000, both 999, neg -8, days 30.
RefListRow row();

} // namespace EvaluatorFixture
