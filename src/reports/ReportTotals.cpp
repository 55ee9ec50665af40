/*
 * Adds up the report's figures per column and per stacked line, then writes those sums as the
 * footer's text. columnAmounts walks every row and adds each line's amount in each summed column.
 * columnTotals calls it and formats each sum, giving empty text to columns that are not summed.
 */
#include "reports/ReportTotals.h"

#include "common/Numbers.h"

namespace ReportTotals {

std::vector<std::vector<std::optional<Amount>>> columnAmounts(const ReportDocument &document)
{
    const size_t columnCount = document.columns.size();
    // A document depth of zero or less still gives each column one line; depth 0 becomes 1 slot.
    const size_t depth = size_t(std::max(document.depth, 1));
    std::vector<std::vector<std::optional<Amount>>> totals(columnCount, std::vector<std::optional<Amount>>(depth));
    for (const ReportDocument::Row &row : document.rows) {
        // A row with fewer cells than there are columns stops at its last cell, and cells past the
        // last column are ignored.
        for (size_t column = 0; column < columnCount && column < row.size(); ++column) {
            if (!document.columns[column].summed)
                continue;
            const ReportDocument::Cell &cell = row[column];
            // Lines past the depth are dropped. A line without an amount adds nothing, so a slot
            // that no row fills stays empty instead of zero. Sums are taken in ticks.
            for (size_t line = 0; line < depth && line < cell.size(); ++line)
                if (cell[line].amount)
                    totals[column][line] = Amount::fromTicks(totals[column][line].value_or(Amount()).ticks()
                                                              + cell[line].amount->ticks());
        }
    }
    return totals;
}

std::vector<QStringList> columnTotals(const ReportDocument &document)
{
    const std::vector<std::vector<std::optional<Amount>>> amounts = columnAmounts(document);
    std::vector<QStringList> totals(amounts.size());
    for (size_t column = 0; column < amounts.size(); ++column) {
        // An empty slot in a summed column prints as a default Amount.
        for (const std::optional<Amount> &amount : amounts[column])
            totals[column] << (document.columns[column].summed ? Numbers::FormatAmount(amount.value_or(Amount()))
                                                               : QString());
    }
    return totals;
}

} // namespace ReportTotals
