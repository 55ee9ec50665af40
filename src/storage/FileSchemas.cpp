/*
 * Lists the table definitions of each templated file kind, taken from SharedTables. A month file
 * gets its RefList and its titles, a group file its titles and a lookup-table file its body table.
 */
#include "storage/FileSchemas.h"

#include "storage/SharedTables.h"

namespace MonthSchema {
std::vector<TableDef> tables()
{
    return {SharedTables::refList(), SharedTables::refTitles()};
}
} // namespace MonthSchema

namespace GroupSchema {
std::vector<TableDef> tables()
{
    return {SharedTables::groupRefTitles()};
}
} // namespace GroupSchema

namespace LookupTableSchema {
std::vector<TableDef> tables()
{
    return {SharedTables::bodyTable()};
}
} // namespace LookupTableSchema
