/*
 * Loads a REPORT row through ReportDefinitionStore and derives its layout shape: each part's width
 * is its last used slot, and sums show when any sum column is set.
 */
#include "reports/ReportDefinitionRow.h"

#include "reports/ReportDefinitionStore.h"

namespace {

// The last used slot: a 0 between two used slots still counts as a column.
template<size_t N>
int widthOf(const std::array<int, N> &positions)
{
    // For example, hf starting 5, 0, 7 with the rest 0 gives 3.
    for (size_t slot = N; slot > 0; --slot)
        if (positions[slot - 1] > 0)
            return int(slot);
    return 0;
}

} // namespace

std::optional<ReportDefinitionRow> ReportDefinitionRow::read(Database &base, int64_t number)
{
    return ReportDefinitionStore::report(base, number);
}

ListLayouts::Shape ReportDefinitionRow::shape() const
{
    ListLayouts::Shape shape;
    shape.wide132 = wide132;
    shape.details = details;
    shape.twoParts = twoParts;
    shape.partOneWidth = widthOf(hf);
    shape.partTwoWidth = widthOf(hs);
    shape.sums = partSum1 > 0 || partSum2 > 0 || remained > 0;
    return shape;
}
