#pragma once

#include "common/Amount.h"
#include "payroll/MonthListStore.h"
#include "payroll/ReferenceListRow.h"
#include "storage/RefListRow.h"
#include "storage/SqlCondition.h"
#include "storage/Statement.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Database;
class SearchFilter;

// The base database's reference list (RefList and its column titles, RefTitles) and the
// employee facts the monthly cycle reads beside it. Rows are named by the employee's code
// (HandyCode) and come in table order, the order the clerk sees and lists are written in.
// Look-ups made once per employee are prepared once per store.
class ReferenceListStore
{
public:
    struct Employee
    {
        int32_t code = 0;
        QString name;         // as stored
        QString familyName;   // as stored
        int32_t staffCode = 0;
    };

    explicit ReferenceListStore(Database &base);

    // Every column title in position order, as the month file keeps them.
    std::vector<MonthListStore::ColumnTitle> columnTitles();
    // The active column titles by position (their AutoCode 1..200).
    std::vector<MonthListStore::ActiveColumn> activeColumns();

    // The enabled rows a filter selects (empty: all): identity only, values come from values().
    std::vector<ReferenceListRow> enabledRows(const SearchFilter &filter);
    // One employee's row, enabled or not; empty when there is none.
    std::optional<ReferenceListRow> listRow(int32_t code);

    // One employee's whole row; empty when there is none.
    std::optional<RefListRow> row(int32_t code);
    // The staff group of the employee's Employee row; empty when there is none.
    std::optional<int32_t> groupOf(int32_t code);
    std::optional<Employee> employee(int32_t code);

    // The employee's values at these positions, one each; empty when the row is missing.
    std::optional<std::vector<Amount>> values(int32_t code, const std::vector<int> &positions);
    // Writes (position, value) pairs into the employee's row.
    void setValues(int32_t code, const std::vector<std::pair<int, Amount>> &values);

    // The enabled rows, as a new list takes them; the visitor may change or move the row.
    int64_t enabledCount();
    void forEachEnabled(const std::function<void(RefListRow &)> &visit);
    // Enabled rows without an Employee row (name fields from the reference row).
    std::vector<Employee> enabledWithoutEmployee();
    // The staff groups of the enabled rows, ascending, and the enabled members of one.
    std::vector<int32_t> enabledGroups();
    std::vector<Employee> enabledMembersOf(int32_t group);

private:
    std::vector<ReferenceListRow> listRows(const QString &where, const SqlCondition &condition);

    Database &m_base;
    std::optional<Statement> m_group;
    std::optional<Statement> m_row;
    std::optional<Statement> m_values;
    std::vector<int> m_valuePositions;
};
