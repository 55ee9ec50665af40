#pragma once

#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>

// One employee in a window's two employee lists: family name, name and employee number.
struct EmployeePick
{
    int64_t code = 0;
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    PersianSortKey sortKey;
};
