/*
 * Reads register fields and month figures for a set of employee codes, and rewrites a print work
 * table. Every field name is looked up in the base schema and quoted before it goes into SQL. The
 * only work tables accepted are ListPrint and Fish_RPT. replace prepares its insert before
 * emptying the table, then inserts the rows numbered from 1.
 */
#include "reports/PrintRowStore.h"

#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"
#include "storage/Statement.h"
#include "storage/StorageError.h"

namespace {

// Field names are checked against the base schema, never taken as given.
QString quotedFields(const TableDef &table, const QStringList &fields)
{
    // The schema's own spelling of each field is quoted. An unknown field throws before any
    // statement is prepared.
    QStringList quoted;
    for (const QString &field : fields) {
        const int ordinal = table.ordinalOf(field);
        if (ordinal < 0)
            throw StorageError(QStringLiteral("no field %1 in %2").arg(field, table.name));
        quoted << quoteIdentifier(table.fields[size_t(ordinal)].name);
    }
    return quoted.join(QStringLiteral(", "));
}

// Any other table name throws, so empty and replace can never delete from or write to another
// table.
const TableDef &workTable(const QString &name)
{
    const TableDef &table = BaseSchema::table(name);
    if (table.name != QStringLiteral("ListPrint") && table.name != QStringLiteral("Fish_RPT"))
        throw StorageError(QStringLiteral("%1 is not a print work table").arg(name));
    return table;
}

} // namespace

namespace PrintRowStore {

QHash<int64_t, QStringList> registerFields(Database &base, const QStringList &fields, const QSet<int64_t> &wanted)
{
    QHash<int64_t, QStringList> found;
    found.reserve(wanted.size());
    // Every Employee row is read and filtered here by wanted. HandyCode is column 0, so field k is
    // read from column k + 1.
    Statement query = base.prepare(
        QStringLiteral("SELECT HandyCode, %1 FROM Employee").arg(quotedFields(BaseSchema::table(QStringLiteral("Employee")), fields)));
    while (query.step()) {
        const int64_t code = query.int64(0);
        if (!wanted.contains(code))
            continue;
        QStringList texts;
        texts.reserve(fields.size());
        for (int field = 0; field < fields.size(); ++field)
            texts << query.text(field + 1);
        // When two Employee rows share a HandyCode, the later one read replaces the earlier.
        found.insert(code, std::move(texts));
    }
    return found;
}

QHash<int64_t, std::vector<std::optional<Amount>>> monthFigures(Database &monthFile, const std::vector<int> &ordinals,
                                                                const QSet<int64_t> &wanted)
{
    // HandyCode comes first, so the value of ordinals[k] sits at column k + 1.
    QStringList fields{QStringLiteral("HandyCode")};
    for (int ordinal : ordinals)
        fields << RefListRow::quotedField(ordinal);
    QHash<int64_t, std::vector<std::optional<Amount>>> values;
    // a month file's RefList has no key of its own: its order is the order the list was made in
    Statement query = monthFile.prepare(QStringLiteral("SELECT %1 FROM RefList ORDER BY rowid").arg(fields.join(QStringLiteral(", "))));
    while (query.step()) {
        const int64_t code = query.int64(0);
        // the first row of an employee counts, as a search from the first row finds it
        if (!wanted.contains(code) || values.contains(code))
            continue;
        // A NULL column is left as nullopt.
        std::vector<std::optional<Amount>> read(ordinals.size());
        for (size_t k = 0; k < ordinals.size(); ++k)
            if (!query.isNull(int(k) + 1))
                read[k] = query.amount(int(k) + 1);
        values.insert(code, std::move(read));
    }
    return values;
}

void replace(Database &base, const QString &table, const QStringList &identityFields, const QStringList &figureFields,
             const std::vector<Row> &rows)
{
    const TableDef &def = workTable(table);
    // The placeholders follow this list. With 3 identity fields and 2 figure fields, ?1 is
    // AutoCode, ?2 is Row, ?3 is HandyCode, ?4 to ?6 are the identity fields and ?7 and ?8 are the
    // figures.
    QStringList fields{QStringLiteral("AutoCode"), QStringLiteral("Row"), QStringLiteral("HandyCode")};
    fields << identityFields << figureFields;
    QStringList marks;
    for (int k = 1; k <= fields.size(); ++k)
        marks << QStringLiteral("?%1").arg(k);
    Statement insert = base.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(quoteIdentifier(def.name), quotedFields(def, fields), marks.join(QStringLiteral(", "))));
    // a wrong field refuses the write above, before a row is gone
    empty(base, def.name);
    // The first row gets 1, and AutoCode and Row both take the same number.
    int64_t count = 0;
    for (const Row &row : rows) {
        ++count;
        insert.bind(1, count).bind(2, count).bind(3, row.code);
        int index = 4;
        // Each row must hold exactly as many identity values and figures as there are field names,
        // because the binding runs on from index 4 by position.
        for (const QVariant &value : row.identity)
            insert.bind(index++, value);
        for (const std::optional<Amount> &figure : row.figures) {
            if (figure)
                insert.bind(index++, *figure);
            else
                insert.bindNull(index++);
        }
        insert.run();
    }
}

void empty(Database &base, const QString &table)
{
    // The name passes through workTable first, so only the two print work tables are ever emptied.
    base.execute(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(workTable(table).name)));
}

} // namespace PrintRowStore
