#include "reports/ReportSourceStore.h"

#include "storage/Database.h"

namespace {

QString fieldList(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << quoteIdentifier(field);
    return quoted.join(u',');
}

QString numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int slot = 1; slot <= count; ++slot)
        names << prefix + QString::number(slot);
    return names.join(QStringLiteral(", "));
}

} // namespace

namespace ReportSourceStore {

QStringList monthTitles(Database &month)
{
    QStringList titles;
    Statement query = month.prepare(QStringLiteral("SELECT Name FROM RefTitles ORDER BY AutoCode"));
    while (query.step())
        titles << query.text(0);
    return titles;
}

Organisation organisation(Database &base)
{
    // the table holds one row and has no key: the first row stored is the organisation
    Statement query = base.prepare(QStringLiteral("SELECT Name, IdNumber FROM DEPARTMENT ORDER BY rowid LIMIT 1"));
    if (!query.step())
        return {};
    return {query.text(0), query.text(1)};
}

Statement listPrintRows(Database &base, const QStringList &fields)
{
    return base.prepare(QStringLiteral("SELECT %1 FROM ListPrint ORDER BY AutoCode").arg(fieldList(fields)));
}

Amount listPrintSum(Database &base, const QString &field)
{
    Statement sum = base.prepare(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM ListPrint").arg(quoteIdentifier(field)));
    return sum.step() ? sum.amount(0) : Amount();
}

std::optional<PayslipDefinitionRow> payslipDefinition(Database &base, int number)
{
    Statement read = base.prepare(QStringLiteral("SELECT Print132, Motto, %1, %2 FROM Fish_Def WHERE AutoNumber = ?1")
                                      .arg(numbered(QStringLiteral("HF"), 32), numbered(QStringLiteral("HS"), 24)));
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
    return base.prepare(QStringLiteral("SELECT %1 FROM Fish_RPT ORDER BY AutoCode").arg(fieldList(fields)));
}

} // namespace ReportSourceStore
