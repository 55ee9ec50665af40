/*
 * Reads what the report builders need through prepared statements: list titles, the ListPrint and
 * Fish_RPT rows in AutoCode order for the caller to step through, one ListPrint column's sum, and
 * a single Fish_Def row. Field lists come from TableSchema::fieldList, and the summed field goes
 * through quoteIdentifier.
 */
#include "reports/ReportSourceStore.h"

#include "storage/Database.h"
#include "storage/TableSchema.h"

namespace ReportSourceStore {

QStringList monthTitles(Database &month)
{
    QStringList titles;
    Statement query = month.prepare(QStringLiteral("SELECT Name FROM RefTitles ORDER BY AutoCode"));
    while (query.step())
        titles << query.text(0);
    return titles;
}

Statement listPrintRows(Database &base, const QStringList &fields)
{
    return base.prepare(QStringLiteral("SELECT %1 FROM ListPrint ORDER BY AutoCode").arg(TableSchema::fieldList(fields)));
}

Amount listPrintSum(Database &base, const QString &field)
{
    // COALESCE turns the NULL that SUM gives on an empty table into 0; when no row comes back at
    // all, the result is Amount().
    Statement sum = base.prepare(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM ListPrint").arg(quoteIdentifier(field)));
    return sum.step() ? sum.amount(0) : Amount();
}

std::optional<PayslipDefinitionRow> payslipDefinition(Database &base, int number)
{
    // Columns are Print132, Motto, HF1..HF32 at 2..33, then HS1..HS24 at 34..57; the reading loops
    // below rely on this order.
    Statement read = base.prepare(QStringLiteral("SELECT Print132, Motto, %1, %2 FROM Fish_Def WHERE AutoNumber = ?1")
                                      .arg(TableSchema::fieldList(TableSchema::numberedNames(QStringLiteral("HF"), 1, 32)),
                                           TableSchema::fieldList(TableSchema::numberedNames(QStringLiteral("HS"), 1, 24))));
    read.bind(1, number);
    if (!read.step())
        return std::nullopt;
    PayslipDefinitionRow row;
    row.print132 = read.boolean(0);
    row.motto = read.text(1);
    for (int slot = 0; slot < 32; ++slot)
        row.earnings[size_t(slot)] = int(read.int64(2 + slot));
    for (int slot = 0; slot < 24; ++slot)
        row.deductions[size_t(slot)] = int(read.int64(34 + slot));
    return row;
}

Statement payslipRows(Database &base, const QStringList &fields)
{
    return base.prepare(QStringLiteral("SELECT %1 FROM Fish_RPT ORDER BY AutoCode").arg(TableSchema::fieldList(fields)));
}

} // namespace ReportSourceStore
