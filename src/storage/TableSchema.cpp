/*
 * Builds SQL text from TableDef descriptions, creates the tables and their indexes through
 * Database, and compares an open database with the definitions. Every table, field and index name
 * passes through quoteIdentifier before it enters the text. difference reads sqlite_master once.
 * It compares each stored statement with storedText, the text that createStatement's output is
 * kept as. Only when the two differ does it ask Database for that table's field names.
 */
#include "storage/TableSchema.h"

#include "storage/Database.h"

#include <QHash>

// The match ignores case, and the first match wins: with fields {ID, Name}, "name" gives 1.
int TableDef::ordinalOf(const QString &field) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList TableDef::fieldNames() const
{
    QStringList names;
    for (const FieldDef &field : fields)
        names << field.name;
    return names;
}

namespace TableSchema {

QString sqlType(FieldDef::Type type)
{
    switch (type) {
    case FieldDef::Type::Integer: return QStringLiteral("INTEGER");
    case FieldDef::Type::Amount: return QStringLiteral("BIGINT");
    case FieldDef::Type::Real: return QStringLiteral("DOUBLE PRECISION");
    case FieldDef::Type::Text: return QStringLiteral("TEXT");
    case FieldDef::Type::Boolean: return QStringLiteral("BOOLEAN");
    }
    // Reached only by a value outside the five enumerators, which gets TEXT.
    return QStringLiteral("TEXT");
}

namespace {

QString columnsText(const TableDef &table)
{
    QStringList columns;
    for (const FieldDef &field : table.fields)
        columns << quoteIdentifier(field.name) + u' ' + sqlType(field.type);
    return columns.join(QStringLiteral(", "));
}

// The text SQLite keeps for a table this program created: the statement without its schema.
QString storedText(const TableDef &table)
{
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.name), columnsText(table));
}

} // namespace

QString createStatement(const TableDef &table, const QString &schema)
{
    // The schema defaults to main, and its name is quoted like the table's.
    return QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(quoteIdentifier(schema), quoteIdentifier(table.name), columnsText(table));
}

void create(Database &db, const std::vector<TableDef> &tables)
{
    for (const TableDef &table : tables) {
        // A table's indexes are created right after the table itself, before the next table in the
        // list.
        db.execute(createStatement(table));
        for (const IndexDef &index : table.indexes) {
            // A unique index gives CREATE UNIQUE INDEX name ON table (fields); any other gives
            // CREATE INDEX.
            db.execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                           .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index.name),
                                quoteIdentifier(table.name), fieldList(index.fields)));
        }
    }
}

QString difference(Database &db, const std::vector<TableDef> &tables)
{
    // It runs at every start: one read of the stored statements, and a table's fields are read
    // only when its statement is not the one this program writes (a file made elsewhere).
    QHash<QString, QString> stored;
    // Only the main schema is read, so tables in attached files are not checked.
    Statement statements = db.prepare(QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'table'"));
    while (statements.step())
        stored.insert(statements.text(0).toLower(), statements.text(1));
    for (const TableDef &table : tables) {
        const auto found = stored.constFind(table.name.toLower());
        if (found == stored.constEnd())
            return QStringLiteral("table %1 is missing").arg(table.name);
        // The same text means the same fields in the same order, so the per-table read is skipped.
        if (*found == storedText(table))
            continue;
        const QStringList names = db.fieldNames(table.name);
        const QStringList expected = table.fieldNames();
        // Only the count, names and order of the fields are compared, not their types; the first
        // difference found is returned.
        if (names.size() != expected.size())
            return QStringLiteral("table %1 has %2 fields, expected %3").arg(table.name).arg(names.size()).arg(expected.size());
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(expected[i], Qt::CaseInsensitive) != 0)
                return QStringLiteral("table %1 field %2 is %3, expected %4").arg(table.name).arg(i).arg(names[i], expected[i]);
    }
    return {};
}

QString fieldList(const QStringList &names)
{
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString &name : names)
        quoted << quoteIdentifier(name);
    return quoted.join(QStringLiteral(", "));
}

QString selectSql(const TableDef &table, const QString &schema)
{
    return QStringLiteral("SELECT %1 FROM %2.%3")
        .arg(fieldList(table.fieldNames()), quoteIdentifier(schema), quoteIdentifier(table.name));
}

QStringList numberedNames(const QString &prefix, int first, int last)
{
    QStringList names;
    // Both ends are included, so ("HF", 1, 3) gives HF1, HF2, HF3, and first > last gives no
    // names.
    for (int i = first; i <= last; ++i)
        names << prefix + QString::number(i);
    return names;
}

void appendNumbered(std::vector<FieldDef> &fields, const QString &prefix, int first, int last, FieldDef::Type type)
{
    // Every appended field gets the same type.
    for (const QString &name : numberedNames(prefix, first, last))
        fields.push_back({name, type});
}

} // namespace TableSchema
