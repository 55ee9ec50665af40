#pragma once

#include "family/CodeFamilyMember.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Database;

// The rows of one code table of the list / new-code / detail family (staff groups, variables,
// lookup tables, report definitions …). Table and field names come from the member's
// description in the program's own code, never from the clerk; every value is a bound
// parameter. Rows are identified and ordered by the table's row key.
class CodeTableStore
{
public:
    struct Row
    {
        int64_t key = 0;
        std::vector<QVariant> values;   // in the order the fields were asked for
    };
    using Values = std::vector<std::pair<QString, QVariant>>;

    CodeTableStore(Database &db, CodeFamilyMember::Table table);

    // Every row in table order with the given fields.
    std::vector<Row> rows(const QStringList &fields);
    int64_t count();
    // The first row, in table order, with this code.
    std::optional<int64_t> findByCode(int64_t code);
    bool codeUsedByAnother(int64_t code, int64_t exceptKey);
    std::vector<QVariant> read(int64_t key, const QStringList &fields);
    // Adds a row numbered count + 1 (its rowKey) with the given fields; returns that number.
    int64_t append(const Values &values);
    void write(int64_t key, const Values &values);
    // Gives every row of another table whose field holds one value the other value.
    void replaceEverywhere(const QString &table, const QString &field, const QVariant &from, const QVariant &to);

    Database &database() { return m_db; }
    const CodeFamilyMember::Table &table() const { return m_table; }

private:
    QString selectList(const QStringList &fields) const;

    Database &m_db;
    CodeFamilyMember::Table m_table;
};
