#pragma once

#include "common/Amount.h"

#include <QString>
#include <cstdint>
#include <optional>

class Database;

// The seven loan slots of an employee's base reference-list row: slot k holds a remainder
// (ordinal 205 + k) and the number of the grant it settles (ordinal 212 + k).
class LoanSlotStore
{
public:
    struct Employee
    {
        int32_t code = 0;
        QString Name;
        QString Family_Name;
    };

    explicit LoanSlotStore(Database &base);

    // The employee's reference-list row, by code; empty when there is none.
    std::optional<Employee> employee(int32_t code);
    // Gives slot k to the grant: its number and its remainder. A grant held there before is
    // no longer settled.
    void assign(int32_t employee, int slot, int32_t grantNumber, Amount remainder);
    // Rewrites the remainder of slot k when the slot holds this grant.
    void updateRemainder(int32_t employee, int slot, int32_t grantNumber, Amount remainder);
    // Frees slot k when it holds this grant; a slot taken over by a later grant stays as it is.
    void release(int32_t employee, int slot, int32_t grantNumber);

private:
    Database &m_base;
};
