#pragma once

#include "loans/LoanGrant.h"

#include <optional>
#include <utility>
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
    // Every grant, in table order.
    std::vector<LoanGrant> all();
    std::optional<LoanGrant> load(int32_t number);
    int32_t highestNumber();
    bool numberExists(int64_t number);

    // Appends the grant; its AutoCode becomes the row count after it.
    void insert(LoanGrant &grant);
    // Rewrites the grant of the same number.
    void update(const LoanGrant &grant);
    // Sets the RemainedValue of each numbered grant; the caller holds the transaction.
    void saveRemainders(const std::vector<std::pair<int32_t, Amount>> &remainders);
    // Deletes the grant and closes the gap in AutoCode behind it.
    void remove(const LoanGrant &grant);

private:
    Database &m_base;
};
