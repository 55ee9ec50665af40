#pragma once

#include "storage/TableSchema.h"

class Database;

// The base database DATA/BASE.MDB: every table, its fields in their fixed order, and the
// rows a new installation starts with.
namespace BaseSchema {

std::vector<TableDef> tables();
const TableDef &table(const QString &name);
// The record of each list's loan posting; added in the base's second version.
TableDef loanPosting();
void create(Database &db);
// The fixed rows: 200 columns, the formula scanner's tables, error texts, one organisation row.
void seed(Database &db);

} // namespace BaseSchema
