#include "definitions/FormulaTableStore.h"

#include "storage/Database.h"
#include "storage/StorageError.h"

// Formul_Table has no key of its own (AutoCode is neither unique nor indexed): its order is the
// order of insertion, which is rowid order, and a formula's place is counted in it.
namespace FormulaTableStore {

std::vector<Formula> formulas(Database &base)
{
    std::vector<Formula> all;
    Statement rows = base.prepare(QStringLiteral("SELECT AutoCode, Name, Body FROM Formul_Table ORDER BY rowid"));
    while (rows.step())
        all.push_back({int(rows.int64(0)), rows.text(1), rows.text(2)});
    return all;
}

int count(Database &base)
{
    Statement rows = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Formul_Table"));
    rows.step();
    return int(rows.int64(0));
}

void add(Database &base, const Formula &formula)
{
    base.prepare(QStringLiteral("INSERT INTO Formul_Table (AutoCode, Name, Body) VALUES (?1, ?2, ?3)"))
        .bind(1, formula.AutoCode)
        .bind(2, formula.Name)
        .bind(3, formula.Body)
        .run();
}

void save(Database &base, int place, const QString &name, const QString &body)
{
    if (place >= 1)
        base.prepare(QStringLiteral("UPDATE Formul_Table SET Name = ?1, Body = ?2 "
                                    "WHERE rowid = (SELECT rowid FROM Formul_Table ORDER BY rowid LIMIT 1 OFFSET ?3)"))
            .bind(1, name)
            .bind(2, body)
            .bind(3, place - 1)
            .run();
    // a formula that is not there would otherwise pass for saved
    if (place < 1 || base.changes() == 0)
        throw StorageError(QStringLiteral("no formula at place %1").arg(place));
}

} // namespace FormulaTableStore
