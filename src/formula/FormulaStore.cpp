/*
 * Each function runs one query on the base database, steps through all its rows and returns them
 * copied into a plain vector. No statement outlives the call.
 */
#include "formula/FormulaStore.h"

#include "storage/BaseSchema.h"
#include "storage/Database.h"

namespace FormulaStore {

std::vector<std::pair<QString, Amount>> variables(Database &base)
{
    // AutoCode order is the variables' list order. Every row is returned, even one whose name is
    // empty.
    Statement rows = base.prepare(QStringLiteral("SELECT Name, Value FROM Variables ORDER BY AutoCode"));
    std::vector<std::pair<QString, Amount>> all;
    while (rows.step())
        all.emplace_back(rows.text(0), rows.amount(1));
    return all;
}

std::vector<std::pair<QString, int>> columns(Database &base)
{
    Statement rows = base.prepare(QStringLiteral("SELECT Name, AutoCode FROM RefTitles ORDER BY AutoCode"));
    std::vector<std::pair<QString, int>> all;
    // Rows whose Name is null are skipped. AutoCode is taken as the column's position.
    while (rows.step())
        if (!rows.isNull(0))
            all.emplace_back(rows.text(0), int(rows.int64(1)));
    return all;
}

std::vector<std::vector<int64_t>> stateRows(Database &base, const QString &table, int rows, int fields)
{
    // the state tables have no key: row n of the stored order is state n
    Statement query = base.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdentifier(BaseSchema::table(table).name)));
    std::vector<std::vector<int64_t>> all;
    // Stops after the requested number of rows, or sooner if the table ends.
    while (int(all.size()) < rows && query.step()) {
        std::vector<int64_t> values;
        // Field 0 of SELECT * is never read; values start at the second column.
        for (int field = 1; field <= fields && field < query.columnCount(); ++field)
            values.push_back(query.int64(field));
        all.push_back(std::move(values));
    }
    return all;
}

std::vector<std::pair<int, QString>> errorTexts(Database &base)
{
    // a code may stand on several rows (no key): the stored order decides which is first
    Statement rows = base.prepare(QStringLiteral("SELECT AutoCode, Body FROM Error_Body ORDER BY rowid"));
    std::vector<std::pair<int, QString>> all;
    // Every row is kept, duplicate codes included, in stored order.
    while (rows.step())
        all.emplace_back(int(rows.int64(0)), rows.text(1));
    return all;
}

} // namespace FormulaStore
