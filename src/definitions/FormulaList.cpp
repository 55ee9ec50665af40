/*
 * Loads formulas from FormulaTableStore in stored order and numbers each with its 1-based place.
 * It adds and saves formulas through the same store. save() addresses a formula by that place, not
 * by its AutoCode.
 */
#include "definitions/FormulaList.h"

#include "definitions/CalculationTexts.h"

FormulaList FormulaList::load(Database &base)
{
    FormulaList list;
    for (FormulaTableStore::Formula &stored : FormulaTableStore::formulas(base))
        list.m_formulas.push_back({list.size() + 1, stored.AutoCode, std::move(stored.Name), std::move(stored.Body)});
    return list;
}

const FormulaList::Formula *FormulaList::at(int place) const
{
    // Place 0, negative places and places past the end all give null.
    if (place < 1 || place > size())
        return nullptr;
    return &m_formulas[size_t(place - 1)];
}

FormulaList::Formula FormulaList::addNew(Database &base)
{
    // With two rows already stored, the new formula gets place and AutoCode 3.
    const int rows = FormulaTableStore::count(base) + 1;
    Formula formula;
    formula.place = rows;
    formula.AutoCode = rows;
    // the count's text keeps the blank of its sign: "فرمول " + " 3"
    formula.Name = CalculationTexts::FormulaNamePrefix() + u' ' + QString::number(rows);
    // The body is stored empty; save() fills it later at the same place.
    FormulaTableStore::add(base, {formula.AutoCode, formula.Name, formula.Body});
    return formula;
}

void FormulaList::save(Database &base, const Formula &formula)
{
    FormulaTableStore::save(base, formula.place, formula.Name, formula.Body);
}
