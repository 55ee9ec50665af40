#pragma once

#include "app/AppContext.h"
#include "payroll/EmployeeCalculation.h"
#include "common/Progress.h"
#include "loans/LoanRegister.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListRow.h"
#include "payroll/MonthListStore.h"
#include "payroll/ReferenceListStore.h"
#include "storage/RefListRow.h"

#include <QStringList>
#include <optional>
#include <vector>

class SearchFilter;

// Correcting the last list: its rows for the grid, one employee's monthly variables, saving
// them with the employee recalculated, and recalculating every listed employee. Each save is
// one transaction of the month file, so a refused write leaves the file as it was. An employee
// whose group file, Employee row or reference row is missing is not calculated; the clerk
// reads which one.
class LastListCorrection
{
public:
    struct MonthlyVariable
    {
        int position = 0;
        QString name;     // right-trimmed
        Amount value;
    };
    static constexpr int MaxMonthlyVariables = 36;

    explicit LastListCorrection(AppContext context);

    // Opens the last list's file and sets MonthDays from its month; false, the clerk told why,
    // when there is none or it cannot be read.
    bool open();
    const ListEntry &list() const { return m_last->list(); }
    QString title() const;

    // The active columns of the list (its own column titles), in position order.
    const std::vector<int> &activePositions() const { return m_positions; }
    const QStringList &activeNames() const { return m_names; }

    // The month rows of the employees a filter selects (empty: all), in table order; one query.
    // Rows are named by the employee's code.
    std::vector<MonthListRow> rows(const SearchFilter &filter);
    // One employee's month row read again; empty when it is gone.
    std::optional<MonthListRow> row(int32_t code);

    // The employee's monthly variables (at most 36; each further one is told); empty when the
    // employee cannot be calculated (told too).
    std::vector<MonthlyVariable> monthlyVariables(int32_t code);
    // Writes the typed values (position, text) into the employee's row and recalculates the
    // employee, in one transaction; the success message follows the commit.
    bool save(int32_t code, const std::vector<std::pair<int, QString>> &typed);
    // Recalculates the given employees, in the list's table order, in one transaction; an
    // employee that cannot be calculated is skipped and named in one message after the rest is
    // saved.
    bool calculateAll(const std::vector<int32_t> &codes, const Progress &progress = {});

private:
    struct Employee
    {
        int32_t group = 0;
        RefListRow base;
    };
    // The employee's group and reference row; the problem line naming the employee when
    // something is missing.
    std::optional<Employee> employee(const RefListRow &row, QString *problem);
    RefListRow monthRow(int32_t code);
    void recalculate(RefListRow &row, const Employee &employee);
    LoanRegister &loans();

    AppContext m_context;
    std::optional<MonthFile> m_last;
    std::optional<MonthListStore> m_rows;        // kept: calculate-all reads and writes every row
    std::optional<ReferenceListStore> m_base;    // kept: calculate-all looks up every employee
    std::optional<EmployeeCalculation> m_calculation;
    std::optional<LoanRegister> m_loans;
    std::vector<int> m_positions;
    QStringList m_names;
};
