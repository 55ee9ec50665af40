#include "storage/TableSchema.h"

#include "storage/Database.h"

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
    return QStringLiteral("TEXT");
}

QString createStatement(const TableDef &table, const QString &schema)
{
    QStringList columns;
    for (const FieldDef &field : table.fields)
        columns << quoteIdentifier(field.name) + u' ' + sqlType(field.type);
    return QStringLiteral("CREATE TABLE %1.%2 (%3)")
        .arg(quoteIdentifier(schema), quoteIdentifier(table.name), columns.join(QStringLiteral(", ")));
}

void create(Database &db, const std::vector<TableDef> &tables)
{
    for (const TableDef &table : tables) {
        db.execute(createStatement(table));
        for (const IndexDef &index : table.indexes) {
            db.execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                           .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(index.name),
                                quoteIdentifier(table.name), fieldList(index.fields)));
        }
    }
}

QString difference(Database &db, const std::vector<TableDef> &tables)
{
    for (const TableDef &table : tables) {
        if (!db.tableExists(table.name))
            return QStringLiteral("table %1 is missing").arg(table.name);
        const QStringList stored = db.fieldNames(table.name);
        const QStringList expected = table.fieldNames();
        if (stored.size() != expected.size())
            return QStringLiteral("table %1 has %2 fields, expected %3").arg(table.name).arg(stored.size()).arg(expected.size());
        for (int i = 0; i < stored.size(); ++i)
            if (stored[i].compare(expected[i], Qt::CaseInsensitive) != 0)
                return QStringLiteral("table %1 field %2 is %3, expected %4").arg(table.name).arg(i).arg(stored[i], expected[i]);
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
    for (int i = first; i <= last; ++i)
        names << prefix + QString::number(i);
    return names;
}

void appendNumbered(std::vector<FieldDef> &fields, const QString &prefix, int first, int last, FieldDef::Type type)
{
    for (const QString &name : numberedNames(prefix, first, last))
        fields.push_back({name, type});
}

} // namespace TableSchema
