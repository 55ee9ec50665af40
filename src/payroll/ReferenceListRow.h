#pragma once

#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>

// One employee as the reference list holds it: the identity that orders and finds the row. The
// values of the active columns are read only for the rows on screen (ReferenceListModel).
struct ReferenceListRow
{
    int32_t code = 0;
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    int32_t staffCode = 0;
    PersianSortKey sortKey;       // the family name
};
