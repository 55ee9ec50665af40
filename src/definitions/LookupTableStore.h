#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class Database;

// A lookup table's file (Body_Table): its rows in order of entry, their row number (AutoNumber).
namespace LookupTableStore {

// Base value and function value of every row.
std::vector<std::pair<int64_t, int64_t>> points(Database &tableFile);

} // namespace LookupTableStore
