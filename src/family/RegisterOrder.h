#pragma once

#include "common/PersianOrder.h"
#include "common/TypedNumber.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

// The two orders of a register list (employees, reference list, loans): by a name in Persian
// alphabetical order (the row's `sortKey`) or by its number (the row's `code`), equal rows in
// the order they were read.
enum class RegisterOrder { Text, Number };

namespace RegisterOrdering {

template <typename Row>
void sort(std::vector<Row> &rows, RegisterOrder order)
{
    // The places are sorted, then each row moves once: a row moved at every merge step would
    // copy its prepared key (a shared key has no cheap move) some seventeen times for 100,000.
    std::vector<uint32_t> places(rows.size());
    std::iota(places.begin(), places.end(), 0u);
    if (order == RegisterOrder::Text)
        std::stable_sort(places.begin(), places.end(), [&rows](uint32_t a, uint32_t b) { return rows[a].sortKey < rows[b].sortKey; });
    else
        std::stable_sort(places.begin(), places.end(), [&rows](uint32_t a, uint32_t b) { return rows[a].code < rows[b].code; });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (uint32_t place : places)
        sorted.push_back(std::move(rows[place]));
    rows = std::move(sorted);
}

// The first row from the top at or after the typed text: the name in Persian order, or the
// number of the typed text's leading digits. From the top, not a binary search: a new or
// renamed row stays where it stands until the list is sorted again. -1 when there is none.
template <typename Row>
int find(const std::vector<Row> &rows, RegisterOrder order, const QString &typed)
{
    if (order == RegisterOrder::Text)
        return PersianOrder::firstAtOrAfter(rows, typed, [](const Row &row) -> const PersianSortKey & { return row.sortKey; });
    const qlonglong number = std::max<qlonglong>(0, TypedNumber::rounded(typed));
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code >= number)
            return int(i);
    return -1;
}

} // namespace RegisterOrdering
