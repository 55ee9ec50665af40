#pragma once

#include "common/Amount.h"
#include "storage/Statement.h"

#include <QString>
#include <cstdint>

class Database;
class RefListRow;

// The synthetic organisation's bulk rows in the base database: employees with their reference
// rows, and loan grants. One prepared statement per table serves every row, so that 100,000
// employees take seconds; the caller owns the transaction.
class DemoOrganisationStore
{
public:
    explicit DemoOrganisationStore(Database &base);

    struct Person
    {
        QString father;
        QString sex;
        QString entryDate;
    };
    // The employee (code, names and group from its reference row) and that reference row.
    void addEmployee(const RefListRow &row, const Person &person);

    struct Grant
    {
        int32_t number = 0;        // AutoCode and HandyCode
        int column = 0;            // the deduction column that repays it
        QString type;              // IncDecType
        Amount granted;
        Amount share;              // each month's repayment
    };
    // A grant of the first loan type to the employee of this reference row, dated 1400/01/01,
    // nothing repaid yet.
    void addGrant(const RefListRow &row, const Grant &grant);

    // Gives one column of every base reference row the same value.
    static void setColumnOfEveryone(Database &base, int position, Amount value);

private:
    Statement m_employee;
    Statement m_reference;
    Statement m_grant;
};
