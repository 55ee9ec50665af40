#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

class Database;

// Small questions asked of the base database.
namespace BaseQueries {

// Greatest AutoCode of Employee, 0 when empty.
int32_t MaxEmployeeAutoCode(Database &base);
// Greatest AutoCode of the base RefList, 0 when empty.
int32_t MaxRefListAutoCode(Database &base);
// Whether a row of a base table has field = value. Table and field must belong to the
// base schema; the value is bound, never pasted into the SQL.
bool RowExists(Database &base, const QString &table, const QString &field, const QVariant &value);

// One RefTitles row: a list column's position (AutoCode), its title as stored, and whether it
// is in use (an empty Activity is not).
struct ColumnTitle
{
    int position = 0;
    QString name;
    bool active = false;
};
// Every RefTitles row in the order of AutoCode.
std::vector<ColumnTitle> ColumnTitles(Database &base);

} // namespace BaseQueries
