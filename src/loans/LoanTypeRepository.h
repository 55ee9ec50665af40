#pragma once

#include "loans/LoanType.h"

#include <optional>
#include <vector>

class Database;

// The VamType table: at most seven rows, in AutoCode order, never deleted.
class LoanTypeRepository
{
public:
    static constexpr int MostTypes = 7;

    explicit LoanTypeRepository(Database &base);

    std::vector<LoanType> all();
    int count();
    // The type at a 0-based position of the list (its AutoCode is position + 1).
    std::optional<LoanType> atPosition(int position);
    // Appends a loan type named "-" without a column; its AutoCode is the row count after it.
    LoanType add();
    void update(const LoanType &type);
    // The first type other than `except` (an AutoCode) that writes into a column position.
    std::optional<LoanType> usingColumn(int32_t position, int32_t except);

private:
    Database &m_base;
};
