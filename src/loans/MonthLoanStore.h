#pragma once

#include <functional>
#include <vector>

class Database;
class RefListRow;

// The loan fields of a month file's rows: the grant numbers and the deduction columns the
// grants name, nothing else of a 220-field row.
namespace MonthLoanStore {

// Calls visit for every row in the list's own order, with its grants and the given column
// positions (1..200) filled in; the row's other fields are left as they were.
void forEachRow(Database &month, const std::vector<int> &columns, const std::function<void(const RefListRow &)> &visit);

} // namespace MonthLoanStore
