#pragma once

#include "common/Amount.h"

#include <cstdint>
#include <optional>
#include <vector>

class Database;

// The record (VamPosting) of what creating each list changed the grants' RemainedValue by, so
// that deleting that list takes back exactly that, whatever clamping or hand edits came
// between. Written and dropped in the caller's transaction, together with the History row.
namespace LoanPostingStore {

struct Change
{
    int32_t grant = 0;   // the grant's HandyCode
    Amount delta;        // new RemainedValue minus the old one
};

// Replaces the record of a list (its History AutoCode) with these changes.
void record(Database &base, int list, const std::vector<Change> &changes);
// The changes recorded for a list; none when the list was made before they were kept.
std::optional<std::vector<Change>> recorded(Database &base, int list);
void drop(Database &base, int list);

} // namespace LoanPostingStore
