#pragma once

#include "common/Amount.h"

#include <QString>
#include <cstdint>
#include <optional>

// One loan or savings grant (VamDeliver). Its HandyCode is the number held in the assignment
// field of the employee's loan slot VamTypeCode - 1.
struct LoanGrant
{
    int32_t AutoCode = 0;
    int32_t HandyCode = 0;
    QString Date;
    int32_t EmployeeCode = 0;
    QString Name;
    QString Family_Name;
    int32_t VamTypeCode = 1;
    int32_t ColumnCode = 0;
    QString IncDecType = QStringLiteral("وام");
    Amount BaseValue;
    std::optional<Amount> ShareValue;   // empty counts as 0
    Amount RemainedValue;

    int slot() const { return VamTypeCode - 1; }
};
