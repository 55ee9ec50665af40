#pragma once

#include "family/EmployeePick.h"

#include <QString>
#include <vector>

class Database;
class SearchFilter;

// The employees a month chooser lists: number, family name and name of each row of a list,
// narrowed to those a register filter selects (everyone for an empty filter), in table order.
// Throws StorageError when a file cannot be read.
namespace EmployeePickStore {

// The rows of a month file's list; baseDatabase is attached while a filter needs the register.
std::vector<EmployeePick> ofMonth(Database &month, const QString &baseDatabase, const SearchFilter &filter);
// The rows of the base database's reference list.
std::vector<EmployeePick> ofReferenceList(Database &base, const SearchFilter &filter);

} // namespace EmployeePickStore
