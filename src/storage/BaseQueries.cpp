/*
 * Runs short read-only queries against the base database: the greatest AutoCode of a table,
 * whether a row holds a value, and the list column titles.
 */
#include "storage/BaseQueries.h"

#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/StorageError.h"

namespace BaseQueries {

namespace {

int32_t maxAutoCode(Database &base, const char *table)
{
    // The table name is pasted into the SQL, so it must be a fixed name. COALESCE turns an empty
    // table's NULL maximum into 0.
    Statement query = base.prepare(QStringLiteral("SELECT COALESCE(MAX(AutoCode), 0) FROM %1").arg(QLatin1String(table)));
    query.step();
    return int32_t(query.int64(0));
}

} // namespace

int32_t MaxEmployeeAutoCode(Database &base) { return maxAutoCode(base, "Employee"); }
int32_t MaxRefListAutoCode(Database &base) { return maxAutoCode(base, "RefList"); }

bool RowExists(Database &base, const QString &table, const QString &field, const QVariant &value)
{
    const TableDef &def = BaseSchema::table(table);
    const int ordinal = def.ordinalOf(field);
    if (ordinal < 0)
        throw StorageError(QStringLiteral("no field %1 in %2").arg(field, table));
    // Both names are taken from the schema definition, not from the caller, and quoted. So a
    // caller's differing letter case still yields the schema's spelling.
    Statement query = base.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1 LIMIT 1")
                                       .arg(quoteIdentifier(def.name), quoteIdentifier(def.fields[size_t(ordinal)].name)));
    query.bind(1, value);
    return query.step();
}

std::vector<ColumnTitle> ColumnTitles(Database &base)
{
    std::vector<ColumnTitle> titles;
    Statement query = base.prepare(QStringLiteral("SELECT AutoCode, Name, Activity FROM RefTitles ORDER BY AutoCode"));
    while (query.step())
        titles.push_back({int(query.int64(0)), query.text(1), !query.isNull(2) && query.boolean(2)});
    return titles;
}

} // namespace BaseQueries
