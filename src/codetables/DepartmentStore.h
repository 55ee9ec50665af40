#pragma once

#include <QStringList>

class Database;

// The organisation's particulars: the DEPARTMENT table's one row. Every reader of the row reads
// it here: the details window, the main window's heading, the printouts, the insurance files and
// what a backup says about its organisation.
namespace DepartmentStore {

// The fields in the table's order.
enum Field { Name, Activity, Manager, Calculator, User, Address, IdNumber, FieldCount };

// The row's values in field order, FieldCount of them; all empty when the file holds no row, or
// no such table (a backup file may come from anywhere).
QStringList load(Database &base);
// Writes the row in place, or adds it when the table has none.
void save(Database &base, const QStringList &values);

} // namespace DepartmentStore
