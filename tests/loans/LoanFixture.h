#pragma once

#include "loans/LoanGrant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Database;
class TestDataFolder;

// Small data set-ups for the loan tests, written through the program's own repositories.
namespace LoanFixture {

// Makes a deduction column position active under a name.
void activateDeduction(Database &base, int position, const QString &name);
// A type row as the definitions window leaves it.
void addType(Database &base, const QString &name, const QString &kind, int columnCode);
// A grant saved as the detail window saves it: stored, and the slot of its type assigned.
void grant(TestDataFolder &folder, int32_t number, int32_t employee, int typeIndex, const QString &remainder);
// Every row of a table, each as one text, in table order: what a refused write must not change.
QStringList snapshot(Database &base, const QString &table);
// The value at an ordinal of an employee's base reference-list row.
qlonglong refListValue(Database &base, int32_t employee, int ordinal);

} // namespace LoanFixture
