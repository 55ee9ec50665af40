#pragma once

#include "reports/ReportDocument.h"

#include <QStringList>
#include <vector>

// The column totals of the report footer: for each summed column, the total of each stacked
// line over every row, written "###,###,###" (a zero total prints as nothing). Columns that
// are not summed get empty lines.
namespace ReportTotals {
std::vector<QStringList> columnTotals(const ReportDocument &document);
} // namespace ReportTotals
