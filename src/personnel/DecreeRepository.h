#pragma once

#include "personnel/DecreeRecord.h"
#include "personnel/EmployeeRecord.h"
#include "storage/RefListRow.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

class Database;

// The JobSetup table, and what saving a decree writes into the employee's Employee and
// reference-list rows. Opens no transaction: a decree's writes are made inside the caller's.
class DecreeRepository
{
public:
    explicit DecreeRepository(Database &base);

    int64_t count();
    bool exists(int64_t number);
    // 1 when there is no decree, else the greatest number (taken as at least 1) plus 1.
    int64_t proposedNumber();
    std::optional<DecreeRecord> load(int64_t number);
    // The number of the employee's latest decree (the greatest number); none without a decree.
    std::optional<int64_t> latestOf(int32_t employeeCode);

    // The employee's reference-list row, whose values a new decree starts from.
    std::optional<RefListRow> referenceRow(int32_t employeeCode);

    void insert(const DecreeRecord &decree);
    void update(const DecreeRecord &decree);
    // What a saved decree sets on the employee: group, job, place, education, children and
    // marital status; the employee's other fields stay as stored.
    void writeAssignment(const EmployeeRecord &employee);
    // The employee's group and the given column positions' values in the reference list.
    void writeReferenceValues(int32_t employeeCode, int32_t staffCode, const std::vector<std::pair<int, Amount>> &values);

private:
    Database &m_base;
};
