#pragma once

#include "storage/TableSchema.h"

// The tables of the files made from templates: month lists, group files, lookup-table files.
namespace MonthSchema {
std::vector<TableDef> tables();
}
namespace GroupSchema {
std::vector<TableDef> tables();
}
namespace LookupTableSchema {
std::vector<TableDef> tables();
}
