#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A table as stored: its name, its fields in their fixed order, and its indexes.
// Field order is part of the format: several tables are addressed by ordinal.
struct FieldDef
{
    enum class Type { Integer, Amount, Real, Text, Boolean };
    QString name;
    Type type;
};

struct IndexDef
{
    QString name;
    QStringList fields;
    bool unique = false;
};

struct TableDef
{
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    int ordinalOf(const QString &field) const;
    QStringList fieldNames() const;
};

class Database;

namespace TableSchema {
// The SQL type written for a field type; amounts are INTEGER ten-thousandths.
QString sqlType(FieldDef::Type type);
QString createStatement(const TableDef &table, const QString &schema = QStringLiteral("main"));
void create(Database &db, const std::vector<TableDef> &tables);
// Empty when every table exists with exactly these fields in this order; else what differs.
QString difference(Database &db, const std::vector<TableDef> &tables);
// The names quoted and joined by ", ": a field list for SQL text.
QString fieldList(const QStringList &names);
// "SELECT <every field in the table's order> FROM <schema>.<table>"; append WHERE/ORDER as needed.
QString selectSql(const TableDef &table, const QString &schema = QStringLiteral("main"));
// The names of fields numbered first..last ("HF1".."HF32").
QStringList numberedNames(const QString &prefix, int first, int last);
// Appends fields numbered first..last ("C1".."C200") of one type.
void appendNumbered(std::vector<FieldDef> &fields, const QString &prefix, int first, int last, FieldDef::Type type);
} // namespace TableSchema
