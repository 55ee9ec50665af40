/*
 * Reads a lookup table's base and function value pairs from Body_Table in AutoNumber order, that
 * is, order of entry.
 */
#include "definitions/LookupTableStore.h"

#include "storage/Database.h"

namespace LookupTableStore {

std::vector<std::pair<int64_t, int64_t>> points(Database &tableFile)
{
    std::vector<std::pair<int64_t, int64_t>> all;
    Statement rows = tableFile.prepare(QStringLiteral("SELECT BaseValue, Depend FROM Body_Table ORDER BY AutoNumber"));
    while (rows.step())
        all.emplace_back(rows.int64(0), rows.int64(1));
    return all;
}

} // namespace LookupTableStore
