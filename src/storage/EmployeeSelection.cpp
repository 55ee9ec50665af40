/*
 * Turns a filter over Employee into a condition on another table by wrapping the compiled filter
 * in an IN subquery on HandyCode. The binds of the compiled condition are kept.
 */
#include "storage/EmployeeSelection.h"

#include "storage/SearchFilter.h"
#include "storage/Database.h"

namespace EmployeeSelection {

SqlCondition condition(Database &db, const SearchFilter &filter, const QString &employeeSchema, const QString &keyField)
{
    SqlCondition inner = filter.compile(db);
    // An empty filter stays empty, so the caller can omit the WHERE clause instead of selecting
    // everyone.
    if (inner.isEmpty())
        return inner;
    // For example, a compiled "Dept = ?1" becomes "HandyCode IN (SELECT HandyCode FROM
    // main.Employee WHERE Dept = ?1)".
    inner.sql = QStringLiteral("%1 IN (SELECT HandyCode FROM %2.Employee WHERE %3)")
                    .arg(quoteIdentifier(keyField), quoteIdentifier(employeeSchema), inner.sql);
    return inner;
}

} // namespace EmployeeSelection
