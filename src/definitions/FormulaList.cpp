#include "definitions/FormulaList.h"

#include "definitions/CalculationTexts.h"
#include "storage/Database.h"

FormulaList FormulaList::load(Database &base)
{
    FormulaList list;
    Statement rows = base.prepare(QStringLiteral("SELECT rowid, AutoCode, Name, Body FROM Formul_Table ORDER BY rowid"));
    while (rows.step())
        list.m_formulas.push_back({rows.int64(0), int(rows.int64(1)), rows.text(2), rows.text(3)});
    return list;
}

const FormulaList::Formula *FormulaList::at(int place) const
{
    if (place < 1 || place > size())
        return nullptr;
    return &m_formulas[size_t(place - 1)];
}

FormulaList::Formula FormulaList::addNew(Database &base)
{
    Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Formul_Table"));
    count.step();
    const int rows = int(count.int64(0)) + 1;
    Formula formula;
    formula.AutoCode = rows;
    // the count's text keeps the blank of its sign: "فرمول " + " 3"
    formula.Name = CalculationTexts::FormulaNamePrefix() + u' ' + QString::number(rows);
    base.prepare(QStringLiteral("INSERT INTO Formul_Table (AutoCode, Name, Body) VALUES (?1, ?2, ?3)"))
        .bind(1, formula.AutoCode)
        .bind(2, formula.Name)
        .bind(3, QString())
        .run();
    formula.rowId = base.lastInsertRowId();
    return formula;
}

void FormulaList::save(Database &base, const Formula &formula)
{
    base.prepare(QStringLiteral("UPDATE Formul_Table SET Name = ?1, Body = ?2 WHERE rowid = ?3"))
        .bind(1, formula.Name)
        .bind(2, formula.Body)
        .bind(3, formula.rowId)
        .run();
}
