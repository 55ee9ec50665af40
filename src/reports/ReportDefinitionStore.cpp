/*
 * Reads report and payslip definitions from the base database. Each query is built from the base
 * schema's table definition, and definitionRow picks one row by AutoNumber. The columns come back
 * in the exact order they were named. list feeds a picker of number and name, columns gives the
 * printed column positions of either table, and report reads a whole REPORT row into a
 * ReportDefinitionRow. The column offsets in columns and the reading order in report both follow
 * the field lists built just before each query, so a list and its reading must be changed
 * together.
 */
#include "reports/ReportDefinitionStore.h"

#include "common/PersianText.h"
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/Statement.h"

#include <QStringList>

namespace {

// Compared with the schema's table name to decide whether the end-sum fields exist. It is also the
// table report() reads.
const QString Reports = QStringLiteral("REPORT");

// AutoNumber carries no unique index, so of two rows with one number the first added counts,
// as a search from the first row finds it: hence rowid after the number.
Statement definitionRow(Database &base, const TableDef &table, const QStringList &fields, int64_t number)
{
    // The table name is quoted as an identifier and the number is bound as a parameter, not
    // spliced into the text.
    Statement query = base.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE AutoNumber = ?1 ORDER BY rowid LIMIT 1")
                                       .arg(TableSchema::fieldList(fields), quoteIdentifier(table.name)));
    query.bind(1, number);
    return query;
}

// A NULL position reads as 0, the same value a definition with no row leaves in every field.
int position(const Statement &query, int column) { return query.isNull(column) ? 0 : int(query.int64(column)); }

} // namespace

namespace ReportDefinitionStore {

std::vector<PrintColumns::Entry> list(Database &base, const QString &table)
{
    const TableDef &def = BaseSchema::table(table);
    std::vector<PrintColumns::Entry> entries;
    // rowid as the second key keeps rows that share a number in the order they were added, the
    // same choice definitionRow makes.
    Statement query = base.prepare(QStringLiteral("SELECT AutoNumber, Name FROM %1 ORDER BY AutoNumber, rowid").arg(quoteIdentifier(def.name)));
    while (query.step())
        entries.push_back({query.int64(0), PersianText::trimmedRight(query.text(1))});
    return entries;
}

PrintColumns columns(Database &base, const QString &table, int64_t number)
{
    const TableDef &def = BaseSchema::table(table);
    // Only REPORT carries the EndSumV fields; any other table is read without them.
    const bool report = def.name == Reports;
    QStringList fields{QStringLiteral("Part_Sum1"), QStringLiteral("PArt_Sum2"), QStringLiteral("Remained")};
    // Column layout: 0 Part_Sum1, 1 PArt_Sum2, 2 Remained, 3–34 HF1–HF32, 35–58 HS1–HS24, then
    // 59–62 EndSumV1–4. The loop offsets below follow from it (3 + 32 = 35, 35 + 24 = 59).
    fields << TableSchema::numberedNames(QStringLiteral("HF"), 1, 32) << TableSchema::numberedNames(QStringLiteral("HS"), 1, 24);
    if (report)
        fields << TableSchema::numberedNames(QStringLiteral("EndSumV"), 1, 4);
    Statement query = definitionRow(base, def, fields, number);
    PrintColumns columns;
    // With no matching row, the default-built columns are returned.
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

std::optional<ReportDefinitionRow> report(Database &base, int64_t number)
{
    // every field after AutoNumber, in the table's own order, which the reading below follows
    const TableDef &def = BaseSchema::table(Reports);
    // The reading below takes columns strictly in sequence through one counter. A field added to
    // the schema must therefore also be read at its place here, or every later member takes the
    // wrong column.
    Statement query = definitionRow(base, def, def.fieldNames().mid(1), number);
    if (!query.step())
        return std::nullopt;
    int column = 0;
    // Each lambda reads the current column and then advances the counter, so the order of the
    // assignments below is the column order.
    const auto text = [&] { return query.text(column++); };
    const auto flag = [&] { return query.boolean(column++); };
    const auto position = [&] { return int(query.int64(column++)); };   // NULL reads as 0
    ReportDefinitionRow row;
    row.name = text();
    row.title = text();
    row.listDate = flag();
    row.reportDate = flag();
    row.idNumber = flag();
    row.details = flag();
    row.twoParts = flag();
    row.wide132 = flag();
    row.titlePart1 = text();
    row.titlePart2 = text();
    row.partSum1 = position();
    row.partSum2 = position();
    row.remained = position();
    // Each loop takes as many consecutive columns as its member holds elements.
    for (int &slot : row.hf)
        slot = position();
    for (int &slot : row.hs)
        slot = position();
    for (QString &post : row.signatoryPosts)
        post = text();
    for (QString &name : row.signatoryNames)
        name = text();
    for (QString &caption : row.endSumCaptions)
        caption = text();
    for (int &endColumn : row.endSumColumns)
        endColumn = position();
    return row;
}

} // namespace ReportDefinitionStore
