#pragma once

#include "personnel/EmployeeListRow.h"
#include "personnel/EmployeeRecord.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class Database;
class SearchFilter;

// The Employee table and the identity of each employee's reference-list row, kept in step:
// every change that touches both is one transaction.
class EmployeeRepository
{
public:
    explicit EmployeeRepository(Database &base);

    std::optional<EmployeeRecord> load(int32_t code);
    // Over every employee, deleted ones too.
    bool codeExists(int64_t code);

    // Adds the employee with the values of a new employee in the first staff group, and its
    // reference-list row (name and family "-", all 200 values 0, loan slots free).
    // Empty when there is no staff group.
    std::optional<EmployeeRecord> create(int32_t code);

    // Writes the row and copies name, family name and group code into the reference-list row.
    // False when that reference-list row is missing (the employee is saved all the same).
    bool save(const EmployeeRecord &record);

    // Clears Enabled of the employee and of its reference-list row.
    // False when the reference-list row is missing (the employee is deleted all the same).
    bool disable(int32_t code);

    // Enabled employees that satisfy the filter, for the employee list.
    std::vector<EmployeeListRow> listed(const SearchFilter &filter, const QString &todayText);
    // Every employee, enabled or not, for choosing one by name.
    std::vector<EmployeeListRow> everyone();

    static EmployeeListRow listRow(int32_t code, const QString &family, const QString &name, const QString &job,
                                   const QString &entryDate, const QString &todayText,
                                   QHash<QString, PersianSortKey> *keys = nullptr, QHash<QString, QString> *years = nullptr);

private:
    std::vector<EmployeeListRow> rows(const QString &where, const SearchFilter *filter, const QString &todayText);

    Database &m_base;
};
