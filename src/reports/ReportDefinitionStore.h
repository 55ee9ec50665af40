#pragma once

#include "reports/PrintColumns.h"
#include "reports/ReportDefinitionRow.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// The report and payslip definitions of the base database (REPORT, Fish_Def), read by their
// number (AutoNumber). The field lists come from the base schema. Throws StorageError.
namespace ReportDefinitionStore {

// table: REPORT or Fish_Def. Every definition's number and right-trimmed name, in the order of
// the number, as the definitions' own list shows them.
std::vector<PrintColumns::Entry> list(Database &base, const QString &table);
// The columns a definition prints; all 0 when there is no such row.
PrintColumns columns(Database &base, const QString &table, int64_t number);
// A whole REPORT row; empty when there is none.
std::optional<ReportDefinitionRow> report(Database &base, int64_t number);

} // namespace ReportDefinitionStore
