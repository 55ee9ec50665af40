#pragma once

#include "app/AppContext.h"
#include "definitions/ColumnCalculator.h"
#include "payroll/GroupColumnPlan.h"
#include "loans/LoanRegister.h"

#include <unordered_map>

class RefListRow;

// Computes one employee's month row: every active column of the employee's group in one
// ascending pass, so a column sees the new values of lower positions and the old values of
// higher ones; then the loan instalments and remainders are derived again. Made once for a
// run over a list: group settings, formulas and lookup tables are read once.
class EmployeeCalculation
{
public:
    explicit EmployeeCalculation(AppContext context);

    // The settings of a staff group, read on first use. Throws StorageError when its file is
    // missing or cannot be read.
    const GroupColumnPlan &plan(int groupCode);

    // A new month row, just copied from the reference list and given its instalments. A decree
    // constant becomes days × (base \ monthDays), whole numbers divided and truncated.
    void calculateCreation(RefListRow &row, const GroupColumnPlan &plan, int monthDays, const LoanRegister &loans);
    // A row of the last list recalculated: a decree constant becomes days × (base ÷ monthDays)
    // of the employee's reference row, exactly; other kinds keep their value.
    void calculateCorrection(RefListRow &row, const RefListRow &baseRow, const GroupColumnPlan &plan, int monthDays,
                             const LoanRegister &loans);

private:
    template<typename DecreeValue>
    void pass(RefListRow &row, const GroupColumnPlan &plan, const DecreeValue &decree);
    Amount overflow();

    AppContext m_context;
    ColumnCalculator m_columns;
    std::unordered_map<int, GroupColumnPlan> m_plans;
};
