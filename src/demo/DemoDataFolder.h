#pragma once

#include "app/AppContext.h"

#include <QString>
#include <cstdint>

// Fills a freshly installed, started data folder with a small organisation of fixed content,
// written through the program's own logic: groups, jobs, places, degrees, list columns of every
// kind, a variable, a lookup table with rows, a formula assigned to a group's column and a few
// dozen employees with bank accounts, one with a photograph, decrees with decree constants in
// every group, gross, deductions and net as formula columns of every group, loan and savings
// types with grants in their slots, a month's list, bank and insurance settings, report and
// payslip definitions that print the totals, and a letterhead. The gallery, the demo and the
// benchmarks grow from it.
class DemoDataFolder
{
public:
    static constexpr int32_t PhotographedEmployee = 1001;
    static constexpr int FormulaGroup = 1;        // the staff group whose column has the formula
    static constexpr int FormulaColumnCode = 8;   // the earning column calculated by it
    // Formula columns of every group, which the payslip definition prints as its totals.
    static constexpr int GrossColumn = 100;
    static constexpr int DeductionsTotalColumn = 189;
    static constexpr int NetColumn = 190;
    static const QString &formulaName();
    static constexpr int64_t FirstDecree = 1;     // the decree of PhotographedEmployee
    static constexpr int32_t PhotographedGrant = 1;   // a loan of the photographed employee
    static constexpr int BankMelliStructure = 1;
    static constexpr int InsuranceStructure = 2;
    static constexpr int SibaStructure = 3;
    static constexpr int MellatStructure = 4;
    static constexpr int TejaratStructure = 5;

    explicit DemoDataFolder(AppContext context);

    // False when any step was refused; messages then tell which.
    bool fill();
    // Only the code tables, the department, the variable and the lookup table: what a larger
    // synthetic organisation starts from.
    bool fillCodeTables();
    int employeeCount() const;

private:
    bool addCodeTables();
    bool addColumns();
    bool addVariableAndTable();
    bool addFormula();
    bool addTotals();
    bool addLetterhead();
    bool addEmployees();
    bool addPhotograph();
    bool addDecrees();
    bool addMonthlyList();
    bool addLoans();
    bool addTransferStructures();
    bool addReportDefinitions();
    bool addPayslipDefinition();

    AppContext m_context;
};
