#pragma once

#include <QString>
#include <vector>

class Database;

// The organisation's named formulas (Formul_Table).
// A formula is identified by its 1-based place in stored order: that place is what a group
// column keeps, and formulas are never deleted.
namespace FormulaTableStore {

struct Formula
{
    int AutoCode = 0;
    QString Name;
    QString Body;
};

// Every formula in stored order.
std::vector<Formula> formulas(Database &base);
int count(Database &base);
// Adds a formula after the last one.
void add(Database &base, const Formula &formula);
// Rewrites the name and body of the formula at a 1-based place; throws StorageError when there
// is none.
void save(Database &base, int place, const QString &name, const QString &body);

} // namespace FormulaTableStore
