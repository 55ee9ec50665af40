#pragma once

#include <QStringList>

class Database;

// The organisation's particulars: the DEPARTMENT table's one row, its values in the table's
// field order (Name, Activity, Manager, Calculator, User, Address, IdNumber).
namespace DepartmentStore {

// The row's values; empty when the table has no row.
QStringList load(Database &base);
// Writes the row in place, or adds it when the table has none.
void save(Database &base, const QStringList &values);

} // namespace DepartmentStore
