#include "reports/PrintColumns.h"

#include "common/PersianText.h"
#include "storage/Database.h"
#include "storage/Statement.h"

namespace {

int position(const Statement &query, int column) { return query.isNull(column) ? 0 : int(query.int64(column)); }

} // namespace

std::vector<PrintColumns::Entry> PrintColumns::list(Database &base, const QString &table)
{
    std::vector<Entry> entries;
    Statement query = base.prepare(QStringLiteral("SELECT AutoNumber, Name FROM %1 ORDER BY rowid").arg(quoteIdentifier(table)));
    while (query.step())
        entries.push_back({query.int64(0), PersianText::trimmedRight(query.text(1))});
    return entries;
}

PrintColumns PrintColumns::read(Database &base, const QString &table, int64_t number)
{
    QStringList fields{QStringLiteral("Part_Sum1"), QStringLiteral("PArt_Sum2"), QStringLiteral("Remained")};
    for (int k = 1; k <= 32; ++k)
        fields << QStringLiteral("HF%1").arg(k);
    for (int k = 1; k <= 24; ++k)
        fields << QStringLiteral("HS%1").arg(k);
    const bool report = table == QStringLiteral("REPORT");
    if (report)
        for (int k = 1; k <= 4; ++k)
            fields << QStringLiteral("EndSumV%1").arg(k);
    Statement query = base.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE AutoNumber = ?1 ORDER BY rowid LIMIT 1")
                                       .arg(fields.join(QStringLiteral(", ")), quoteIdentifier(table)));
    query.bind(1, number);
    PrintColumns columns;
    if (!query.step())
        return columns;
    columns.partSum1 = position(query, 0);
    columns.partSum2 = position(query, 1);
    columns.remained = position(query, 2);
    for (int k = 0; k < 32; ++k)
        columns.partOne[size_t(k)] = position(query, 3 + k);
    for (int k = 0; k < 24; ++k)
        columns.partTwo[size_t(k)] = position(query, 35 + k);
    if (report)
        for (int k = 0; k < 4; ++k)
            columns.endSums[size_t(k)] = position(query, 59 + k);
    return columns;
}
