/*
 * Reads and updates RefTitles rows through prepared statements on the given database. Every read
 * of whole titles shares one SELECT built from the table's schema and one row reader, with filters
 * and order appended as text. codeUsed, firstInactive and activeNames use narrower queries of
 * their own. activate is the only write here and raises StorageError when no row matched.
 */
#include "definitions/ColumnTitleStore.h"

#include "storage/Database.h"
#include "storage/SharedTables.h"
#include "storage/StorageError.h"

namespace ColumnTitleStore {

namespace {

// AutoCode, HandyCode, Name, Activity, in the table's own field order.
const QString &selectTitles()
{
    // Built on first use and then reused, so every caller appends its WHERE or ORDER BY to the
    // same text.
    static const QString sql = TableSchema::selectSql(SharedTables::refTitles());
    return sql;
}

Title readTitle(const Statement &row)
{
    // Columns are read by index, so this order must match the field order of the shared select.
    return {int(row.int64(0)), row.int64(1), row.text(2), row.boolean(3)};
}

std::vector<Title> readAll(Statement &rows)
{
    std::vector<Title> all;
    // An empty result yields an empty vector, not an error.
    while (rows.step())
        all.push_back(readTitle(rows));
    return all;
}

} // namespace

std::vector<Title> titles(Database &base)
{
    Statement rows = base.prepare(selectTitles() + QStringLiteral(" ORDER BY AutoCode"));
    return readAll(rows);
}

std::vector<Title> titles(Database &base, int first, int last)
{
    Statement rows = base.prepare(selectTitles() + QStringLiteral(" WHERE AutoCode BETWEEN ?1 AND ?2 ORDER BY AutoCode"));
    // When first is greater than last, BETWEEN matches nothing and the vector comes back empty.
    rows.bind(1, first).bind(2, last);
    return readAll(rows);
}

std::optional<Title> title(Database &base, int position)
{
    Statement row = base.prepare(selectTitles() + QStringLiteral(" WHERE AutoCode = ?1"));
    row.bind(1, position);
    // A position with no row gives no title; both ColumnTitles and ColumnTitleNewCode then treat
    // it as not in use.
    if (!row.step())
        return std::nullopt;
    return readTitle(row);
}

QStringList activeNames(Database &base)
{
    Statement rows = base.prepare(QStringLiteral("SELECT Name FROM RefTitles WHERE Activity <> 0 ORDER BY AutoCode"));
    QStringList names;
    while (rows.step())
        names << rows.text(0);
    return names;
}

bool codeUsed(Database &base, int64_t code)
{
    // LIMIT 1 stops at the first match, since only existence matters.
    Statement used = base.prepare(QStringLiteral("SELECT 1 FROM RefTitles WHERE HandyCode = ?1 LIMIT 1"));
    used.bind(1, code);
    return used.step();
}

std::optional<int> firstInactive(Database &base, int first, int last)
{
    // NOT Activity counts any nonzero Activity as in use, the same test as activeNames' Activity
    // <> 0.
    Statement free = base.prepare(QStringLiteral("SELECT AutoCode FROM RefTitles WHERE AutoCode BETWEEN ?1 AND ?2 "
                                                 "AND NOT Activity ORDER BY AutoCode LIMIT 1"));
    free.bind(1, first).bind(2, last);
    if (!free.step())
        return std::nullopt;
    return int(free.int64(0));
}

void activate(Database &base, int position, int64_t code, const QString &name)
{
    // Activity is set to 1 whatever the row held before, and the code and name are overwritten.
    base.prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = ?2, Activity = 1 WHERE AutoCode = ?3"))
        .bind(1, code)
        .bind(2, name)
        .bind(3, position)
        .run();
    // a position the file lacks would otherwise pass for a column put in use
    if (base.changes() == 0)
        throw StorageError(QStringLiteral("no list column at position %1").arg(position));
}

} // namespace ColumnTitleStore
