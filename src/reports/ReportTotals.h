#pragma once

#include "common/Amount.h"
#include "reports/ReportDocument.h"

#include <QStringList>
#include <optional>
#include <vector>

// The column totals of the report footer: for each summed column, the total of each stacked
// line over every row, written "###,###,###" (a zero total prints as nothing). Columns that
// are not summed get empty lines.
namespace ReportTotals {
std::vector<QStringList> columnTotals(const ReportDocument &document);
// The same totals as amounts: empty where the column is not summed or no row holds a figure
// on that line (a report printed without figures).
std::vector<std::vector<std::optional<Amount>>> columnAmounts(const ReportDocument &document);
} // namespace ReportTotals
