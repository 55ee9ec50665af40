#pragma once

#include "storage/SqlCondition.h"

#include <QString>

class Database;
class SearchFilter;

// A filter over Employee applied to another table keyed by HandyCode (a month file's
// RefList): "HandyCode IN (SELECT HandyCode FROM <schema>.Employee WHERE …)", bound.
namespace EmployeeSelection {

// `employeeSchema` is the name the base database is known by on that connection ("main" when
// the month file is attached to the base connection). Empty condition for an empty filter.
SqlCondition condition(Database &db, const SearchFilter &filter, const QString &employeeSchema = QStringLiteral("main"),
                       const QString &keyField = QStringLiteral("HandyCode"));

} // namespace EmployeeSelection
