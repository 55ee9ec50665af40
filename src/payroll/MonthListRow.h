#pragma once

#include "common/Amount.h"
#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>
#include <vector>

// One employee of the last list as its grid shows it: identity and the values of the list's
// active columns only, so that 100,000 rows stay small.
struct MonthListRow
{
    int32_t code = 0;     // the employee's code, which names the row in the month file
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    int32_t group = 0;
    std::vector<Amount> values;   // one per active column, in position order
    PersianSortKey sortKey;       // the family name, prepared for sorting and searching
};
