#include "reports/ReportTotals.h"

#include "common/Numbers.h"

namespace ReportTotals {

std::vector<QStringList> columnTotals(const ReportDocument &document)
{
    const size_t columnCount = document.columns.size();
    const size_t depth = size_t(std::max(document.depth, 1));
    std::vector<std::vector<int64_t>> ticks(columnCount, std::vector<int64_t>(depth, 0));
    for (const ReportDocument::Row &row : document.rows) {
        for (size_t column = 0; column < columnCount && column < row.size(); ++column) {
            if (!document.columns[column].summed)
                continue;
            const ReportDocument::Cell &cell = row[column];
            for (size_t line = 0; line < depth && line < cell.size(); ++line)
                if (cell[line].amount)
                    ticks[column][line] += cell[line].amount->ticks();
        }
    }
    std::vector<QStringList> totals(columnCount);
    for (size_t column = 0; column < columnCount; ++column) {
        for (size_t line = 0; line < depth; ++line)
            totals[column] << (document.columns[column].summed
                                   ? Numbers::FormatAmount(Amount::fromTicks(ticks[column][line]))
                                   : QString());
    }
    return totals;
}

} // namespace ReportTotals
