#pragma once

#include "payroll/ListEntry.h"

#include <optional>
#include <vector>

class Database;

// The History table of the base database: rows are appended at the end and removed from the
// end, so table order is creation order and the last row names the last list.
namespace HistoryStore {

std::vector<ListEntry> entries(Database &base);
std::optional<ListEntry> last(Database &base);
// Appends the row of a new list; AutoCode is the row count after adding.
void append(Database &base, int year, int month, int day);
// Removes the last row.
void removeLast(Database &base);

} // namespace HistoryStore
