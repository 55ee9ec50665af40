#pragma once

#include "personnel/DecreeRecord.h"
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
    // What a saved decree sets on the employee.
    struct Assignment
    {
        int32_t Staff_Code = 0;
        QString Staff_Name;
        int32_t Job_Code = 0;
        QString Job_Name;
        int32_t Place_Code = 0;
        QString Place_Name;
        QString Education_Degree;
        int32_t Children = 0;
        QString Married;
    };

    explicit DecreeRepository(Database &base);

    int64_t count();
    bool exists(int64_t number);
    // 1 when there is no decree, else the greatest number (taken as at least 1) plus 1.
    int64_t proposedNumber();
    std::optional<DecreeRecord> load(int64_t number);

    // The employee's reference-list row, whose values a new decree starts from.
    std::optional<RefListRow> referenceRow(int32_t employeeCode);

    void insert(const DecreeRecord &decree);
    void update(const DecreeRecord &decree);
    void writeAssignment(int32_t employeeCode, const Assignment &assignment);
    // The employee's group and the given column positions' values in the reference list.
    void writeReferenceValues(int32_t employeeCode, int32_t staffCode, const std::vector<std::pair<int, Amount>> &values);

private:
    Database &m_base;
};
