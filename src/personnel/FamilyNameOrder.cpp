#include "personnel/FamilyNameOrder.h"

#include "common/PersianOrder.h"

#include <algorithm>

namespace FamilyNameOrder {

void sort(std::vector<EmployeeListRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EmployeeListRow &a, const EmployeeListRow &b) { return a.sortKey < b.sortKey; });
}

int find(const std::vector<EmployeeListRow> &rows, const QString &typed)
{
    // from the top, not a binary search: a new or renamed employee stays where it stands until
    // the list is sorted again
    return PersianOrder::firstAtOrAfter(rows, typed, [](const EmployeeListRow &row) -> const PersianSortKey & { return row.sortKey; });
}

} // namespace FamilyNameOrder
