#include "personnel/FamilyNameOrder.h"

#include "storage/FoldedText.h"

#include <algorithm>

namespace FamilyNameOrder {

void sort(std::vector<EmployeeListRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EmployeeListRow &a, const EmployeeListRow &b) { return a.sortKey < b.sortKey; });
}

int find(const std::vector<EmployeeListRow> &rows, const QString &typed)
{
    // a scan, not a binary search: a new employee stands last until the list is sorted again
    const QString key = FoldedText::fold(typed);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sortKey >= key)
            return int(i);
    return -1;
}

} // namespace FamilyNameOrder
