#pragma once

#include "common/Amount.h"
#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>
#include <vector>

// One employee as the reference list shows it: identity and the values of the active columns.
struct ReferenceListRow
{
    int32_t code = 0;
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    int32_t staffCode = 0;
    std::vector<Amount> values;   // one per active column, in position order
    PersianSortKey sortKey;       // the family name
};
