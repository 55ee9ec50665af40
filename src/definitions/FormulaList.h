#pragma once

#include "definitions/FormulaTableStore.h"

#include <QString>
#include <vector>

class Database;

// The organisation's named formulas (Formul_Table) in stored order. A group column refers
// to a formula by its 1-based place in this order; formulas are never deleted.
class FormulaList
{
public:
    struct Formula
    {
        int place = 0;      // 1-based, in stored order
        int AutoCode = 0;
        QString Name;
        QString Body;
    };

    static FormulaList load(Database &base);

    const std::vector<Formula> &formulas() const { return m_formulas; }
    int size() const { return int(m_formulas.size()); }
    // The formula at 1-based place; null when there is none.
    const Formula *at(int place) const;

    // Adds a formula named after the new row count, with an empty body, and returns it.
    static Formula addNew(Database &base);
    static void save(Database &base, const Formula &formula);

private:
    std::vector<Formula> m_formulas;
};
