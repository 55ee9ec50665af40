#pragma once

#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>

// One employee as the employee list shows it.
struct EmployeeListRow
{
    int32_t code = 0;
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    QString jobName;      // right-trimmed
    QString yearsOfService;   // blank when no employment date
    PersianSortKey sortKey;   // the family name, prepared for sorting and searching

    friend bool operator==(const EmployeeListRow &, const EmployeeListRow &) = default;
};
