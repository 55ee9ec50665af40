#pragma once

#include "personnel/EmployeeListRow.h"

#include <QString>
#include <vector>

// Employees in family-name order, as the employee list and the name picker keep them: Persian
// alphabetical order (PersianOrder), equal names in table order.
namespace FamilyNameOrder {

void sort(std::vector<EmployeeListRow> &rows);
// The first row from the top whose family name is at or after the typed text; -1 when none.
int find(const std::vector<EmployeeListRow> &rows, const QString &typed);

} // namespace FamilyNameOrder
