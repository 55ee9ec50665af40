#pragma once

#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>

// One employee of a monthly list in the transfer window's two lists.
struct TransferPick
{
    uint32_t code = 0;
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    PersianSortKey sortKey;
};
