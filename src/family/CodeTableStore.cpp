/*
 * Builds SQL for one code table from the names in CodeFamilyMember::Table, quoting each table and
 * field name, and runs it on the shared database with a statement prepared per call. Reads put the
 * row key first, so result column i + 1 holds fields[i]. Nothing here opens a transaction; callers
 * such as the detail and new-code logic wrap writes in their own boundary.
 */
#include "family/CodeTableStore.h"

#include "storage/Database.h"
#include "storage/TableSchema.h"

CodeTableStore::CodeTableStore(Database &db, CodeFamilyMember::Table table)
    : m_db(db)
    , m_table(std::move(table))
{
}

QString CodeTableStore::selectList(const QStringList &fields) const
{
    return TableSchema::fieldList(QStringList{m_table.rowKey} + fields);
}

std::vector<CodeTableStore::Row> CodeTableStore::rows(const QStringList &fields)
{
    // Rows come back in row-key order; each Row holds its key and one value per requested field,
    // in the order asked.
    Statement query = m_db.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                       .arg(selectList(fields), quoteIdentifier(m_table.name), quoteIdentifier(m_table.rowKey)));
    std::vector<Row> all;
    while (query.step()) {
        Row row{query.int64(0), {}};
        for (int i = 0; i < fields.size(); ++i)
            row.values.push_back(query.value(i + 1));
        all.push_back(std::move(row));
    }
    return all;
}

int64_t CodeTableStore::count()
{
    Statement query = m_db.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoteIdentifier(m_table.name)));
    query.step();
    return query.int64(0);
}

std::optional<int64_t> CodeTableStore::findByCode(int64_t code)
{
    // ORDER BY with LIMIT 1 gives the lowest key when several rows share the code, and nullopt
    // when none has it.
    Statement query = m_db.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 ORDER BY %1 LIMIT 1")
                                       .arg(quoteIdentifier(m_table.rowKey), quoteIdentifier(m_table.name), quoteIdentifier(m_table.code)));
    query.bind(1, code);
    if (!query.step())
        return std::nullopt;
    return query.int64(0);
}

bool CodeTableStore::codeUsedByAnother(int64_t code, int64_t exceptKey)
{
    // True when any row other than exceptKey holds the code; the row with exceptKey itself never
    // counts.
    Statement query = m_db.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1 AND %3 <> ?2 LIMIT 1")
                                       .arg(quoteIdentifier(m_table.name), quoteIdentifier(m_table.code), quoteIdentifier(m_table.rowKey)));
    query.bind(1, code).bind(2, exceptKey);
    return query.step();
}

std::vector<QVariant> CodeTableStore::read(int64_t key, const QStringList &fields)
{
    Statement query = m_db.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1")
                                       .arg(selectList(fields), quoteIdentifier(m_table.name), quoteIdentifier(m_table.rowKey)));
    query.bind(1, key);
    std::vector<QVariant> values;
    // An unknown key leaves the vector empty rather than filled with nulls, which callers test
    // for.
    if (query.step())
        for (int i = 0; i < fields.size(); ++i)
            values.push_back(query.value(i + 1));
    return values;
}

int64_t CodeTableStore::append(const Values &values)
{
    // The key is the row count plus one, e.g. a table of 4 rows gives key 5; existing keys are not
    // looked at, so this relies on them running 1..count.
    const int64_t key = count() + 1;
    QStringList names{quoteIdentifier(m_table.rowKey)};
    // ?1 is the key; each value takes the next number from the size of marks before it grows, so
    // values map to ?2, ?3 … in the same order they are bound below.
    QStringList marks{QStringLiteral("?1")};
    for (const auto &[field, value] : values) {
        names << quoteIdentifier(field);
        marks << QStringLiteral("?%1").arg(marks.size() + 1);
    }
    Statement insert = m_db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(quoteIdentifier(m_table.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    insert.bind(1, key);
    int index = 2;
    for (const auto &entry : values)
        insert.bind(index++, entry.second);
    insert.run();
    return key;
}

void CodeTableStore::write(int64_t key, const Values &values)
{
    // Nothing to set means no statement is prepared or run.
    if (values.empty())
        return;
    QStringList assignments;
    for (const auto &entry : values)
        assignments << QStringLiteral("%1 = ?%2").arg(quoteIdentifier(entry.first)).arg(assignments.size() + 1);
    Statement update = m_db.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                                        .arg(quoteIdentifier(m_table.name), assignments.join(QStringLiteral(", ")),
                                             quoteIdentifier(m_table.rowKey))
                                        .arg(values.size() + 1));
    int index = 1;
    for (const auto &entry : values)
        update.bind(index++, entry.second);
    update.bind(index, key);
    update.run();
}

void CodeTableStore::replaceEverywhere(const QString &table, const QString &field, const QVariant &from, const QVariant &to)
{
    // Acts on the named table, not this store's own; every row whose field holds from gets to, and
    // no match changes nothing.
    m_db.prepare(QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE %2 = ?2").arg(quoteIdentifier(table), quoteIdentifier(field)))
        .bind(1, to)
        .bind(2, from)
        .run();
}
