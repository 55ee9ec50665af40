#pragma once

#include "app/AppContext.h"
#include "common/Progress.h"

#include <cstdint>
#include <functional>

// A synthetic organisation of any size, for benchmarks and the administrator's demo: the demo
// folder's code tables and lookup table, then in every staff group 60 calculated columns
// (20 decree constants, 10 table comparisons, 30 formulas reading lower and higher positions),
// the worked days and a loan column, and N employees with their reference rows, half of them
// with a loan. Employees and grants are written in one transaction through one prepared
// statement per table, so 100,000 employees take seconds. Expects a freshly installed, started
// data folder.
class DemoOrganisation
{
public:
    static constexpr int DecreeConstants = 20;
    static constexpr int TableComparisons = 10;
    static constexpr int Formulas = 30;
    static constexpr int LoanColumn = 150;
    static constexpr int32_t FirstEmployee = 1001;

    explicit DemoOrganisation(AppContext context);

    // False when a step was refused; the messages tell which. afterRow is told after each employee.
    bool fill(int employees, const Progress &afterRow = {});

private:
    bool addColumns();
    void addEmployees(int employees, const Progress &afterRow);

    AppContext m_context;
};
