#pragma once

#include "loans/LoanGrant.h"

#include <optional>
#include <vector>

class Database;
class SearchFilter;

// The VamDeliver table. AutoCode numbers the rows 1, 2, 3 … without gaps.
class LoanGrantRepository
{
public:
    static constexpr int32_t HighestNumber = 1000000;

    explicit LoanGrantRepository(Database &base);

    // The grants that satisfy the filter (empty: all), in table order, from one query.
    std::vector<LoanGrant> listed(const SearchFilter &filter);
    std::optional<LoanGrant> load(int32_t number);
    int32_t highestNumber();
    bool numberExists(int64_t number);

    // Appends the grant; its AutoCode becomes the row count after it.
    void insert(LoanGrant &grant);
    // Rewrites the grant of the same number.
    void update(const LoanGrant &grant);
    // Deletes the grant and closes the gap in AutoCode behind it.
    void remove(const LoanGrant &grant);

private:
    Database &m_base;
};
