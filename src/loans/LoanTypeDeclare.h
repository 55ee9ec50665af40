#pragma once

#include "app/AppContext.h"
#include "loans/LoanType.h"

#include <QStringList>
#include <optional>
#include <vector>

// What the loan and savings definitions window does, without its grid: the types in their
// order, a new type (seven at most) and which type a grid row stands for.
class LoanTypeDeclare
{
public:
    explicit LoanTypeDeclare(AppContext context);

    const std::vector<LoanType> &types() const { return m_types; }
    // Row number, column name, kind, column code.
    static QStringList cells(const LoanType &type);
    static QStringList headings();

    // Adds a type named "-" and lists it; refused with the maximum message after seven, and
    // empty also when the database refused (the clerk was told).
    std::optional<LoanType> newType();
    // The type a 0-based grid row shows; tells the clerk when the row is not a type row.
    std::optional<LoanType> typeOfRow(int row);
    // Reads one listed type again, after its detail window saved it.
    void refresh(int32_t autoCode);

private:
    AppContext m_context;
    std::vector<LoanType> m_types;
};
