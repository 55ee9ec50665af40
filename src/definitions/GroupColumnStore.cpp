/*
 * Reads and writes the RefTitles rows of a group file through prepared statements. Every read uses
 * one SELECT built once from the table's schema, and readColumn maps its columns by index in the
 * table's own order. A NULL in Formul or CompareTable reads as an empty optional and is written
 * back as NULL, so a row that is read and then written unchanged keeps its NULLs. The two
 * single-row writers check the change count and throw StorageError when no row has that position.
 * copyActiveTitles and keepFixedWay update whatever rows match and report nothing.
 */
#include "definitions/GroupColumnStore.h"

#include "storage/Database.h"
#include "storage/SharedTables.h"
#include "storage/StorageError.h"

namespace GroupColumnStore {

namespace {

// AutoCode, HandyCode, Name, Activity, State, Formul, Table, CompareTable: the table's own order.
const QString &selectColumns()
{
    // Built on first use and shared by columns() and column(); readColumn's indexes depend on the
    // schema keeping this column order.
    static const QString sql = TableSchema::selectSql(SharedTables::groupRefTitles());
    return sql;
}

// Only Formul and CompareTable keep a NULL apart from a value; the other columns are read as
// given.
GroupColumn readColumn(const Statement &row)
{
    GroupColumn column;
    column.AutoCode = int(row.int64(0));
    column.HandyCode = int(row.int64(1));
    column.Name = row.text(2);
    column.Activity = row.boolean(3);
    column.State = row.text(4);
    if (!row.isNull(5))
        column.Formul = int(row.int64(5));
    column.Table = int(row.int64(6));
    if (!row.isNull(7))
        column.CompareTable = row.real(7);
    return column;
}

} // namespace

std::vector<GroupColumn> columns(Database &file)
{
    std::vector<GroupColumn> all;
    // Ordering by AutoCode returns the rows in ascending position.
    Statement rows = file.prepare(selectColumns() + QStringLiteral(" ORDER BY AutoCode"));
    while (rows.step())
        all.push_back(readColumn(rows));
    return all;
}

std::optional<GroupColumn> column(Database &file, int position)
{
    // A position with no row gives an empty result rather than an error.
    Statement row = file.prepare(selectColumns() + QStringLiteral(" WHERE AutoCode = ?1"));
    row.bind(1, position);
    if (!row.step())
        return std::nullopt;
    return readColumn(row);
}

void writeSettings(Database &file, const GroupColumn &column)
{
    // "Table" is quoted because TABLE is an SQL keyword.
    Statement update = file.prepare(QStringLiteral(
        "UPDATE RefTitles SET State = ?1, Formul = ?2, \"Table\" = ?3, CompareTable = ?4 WHERE AutoCode = ?5"));
    update.bind(1, column.State);
    if (column.Formul)
        update.bind(2, *column.Formul);
    else
        update.bindNull(2);
    update.bind(3, column.Table);
    if (column.CompareTable)
        update.bind(4, *column.CompareTable);
    else
        update.bindNull(4);
    update.bind(5, column.AutoCode);
    update.run();
    // settings of a position the file lacks would otherwise pass for saved
    if (file.changes() == 0)
        throw StorageError(QStringLiteral("no column at position %1 in %2").arg(column.AutoCode).arg(file.path()));
}

void writeFormul(Database &db, const QString &schema, int position, int formul)
{
    // The schema name is spliced into the SQL text, not bound, so it goes through quoteIdentifier;
    // changes() then counts the rows of this UPDATE on db.
    db.prepare(QStringLiteral("UPDATE %1.RefTitles SET Formul = ?1 WHERE AutoCode = ?2").arg(quoteIdentifier(schema)))
        .bind(1, formul)
        .bind(2, position)
        .run();
    if (db.changes() == 0)
        throw StorageError(QStringLiteral("no column at position %1 in the group file").arg(position));
}

// One statement is rebound for each title, and Activity is always set to true. A title whose
// position has no row changes nothing and raises no error.
void copyActiveTitles(Database &file, const std::vector<ColumnTitleStore::Title> &titles)
{
    Statement update = file.prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = ?2, Activity = ?3 WHERE AutoCode = ?4"));
    for (const ColumnTitleStore::Title &title : titles) {
        update.bind(1, title.code).bind(2, title.name).bind(3, true).bind(4, title.position);
        update.run();
    }
}

// The first UPDATE gives the way to active rows whose State is NULL or blanks only; a NULL
// Activity fails "<> 0" and is skipped. The second sets State to NULL on inactive rows, NULL
// Activity counting as 0, whose State trimmed on the right equals the way. With 5 and 191, an
// active row 3 with State "" gets the way, an inactive row 195 holding the way loses it, and row
// 100 is never touched.
void keepFixedWay(Database &file, int lastOfFirst, int firstOfLast, const QString &way)
{
    const QString fixed = QStringLiteral("(AutoCode <= ?1 OR AutoCode >= ?2)");
    file.prepare(QStringLiteral("UPDATE RefTitles SET State = ?3 WHERE %1 AND Activity <> 0 AND RTRIM(COALESCE(State, '')) = ''")
                     .arg(fixed))
        .bind(1, lastOfFirst).bind(2, firstOfLast).bind(3, way).run();
    file.prepare(QStringLiteral("UPDATE RefTitles SET State = NULL WHERE %1 AND COALESCE(Activity, 0) = 0 AND RTRIM(State) = ?3").arg(fixed))
        .bind(1, lastOfFirst).bind(2, firstOfLast).bind(3, way).run();
}

} // namespace GroupColumnStore
