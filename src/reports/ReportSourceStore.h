#pragma once

#include "common/Amount.h"
#include "storage/Statement.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Database;

// What the report builders read: the month's column titles, the work tables a printing window
// filled (ListPrint, Fish_RPT) and the payslip definitions. Throws
// StorageError when a table cannot be read.
namespace ReportSourceStore {

struct PayslipDefinitionRow
{
    bool print132 = false;
    QString motto;                      // as stored
    std::array<int, 32> earnings{};     // HF1..HF32
    std::array<int, 24> deductions{};   // HS1..HS24
};

// Names of a month file's list columns in their order: column position k is entry k - 1.
QStringList monthTitles(Database &month);

// The given fields of ListPrint, one row per step, in the order the window wrote them.
Statement listPrintRows(Database &base, const QStringList &fields);
// The sum of one ListPrint figure over every row; 0 for none.
Amount listPrintSum(Database &base, const QString &field);

// The Fish_Def row numbered so (never looked up by its name).
std::optional<PayslipDefinitionRow> payslipDefinition(Database &base, int number);
// The given fields of Fish_RPT, one row per payslip, in the order the window wrote them.
Statement payslipRows(Database &base, const QStringList &fields);

} // namespace ReportSourceStore
