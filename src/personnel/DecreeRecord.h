#pragma once

#include "common/Amount.h"

#include <QString>
#include <array>
#include <cstdint>

// One employment decree, a row of JobSetup: the assignment at issue and the decree's value
// of every list column position 1..190.
struct DecreeRecord
{
    static constexpr int ValueCount = 190;

    int32_t HandyCode = 0;       // the decree number
    int32_t AutoCode = 0;
    int32_t EmployeeCode = 0;
    QString Date;
    QString DoDate;
    QString Name;
    QString Family_Name;
    int32_t Staff_Code = 0;
    QString Staff_Name;
    int32_t Job_Code = 0;
    QString Job_Name;
    int32_t Place_Code = 0;
    QString Place_Name;
    std::array<Amount, ValueCount> values{};
    int32_t Educate_Code = 0;
    QString Educate_Name;
    int32_t Childs = 0;
    QString Married;
    QString SetupType;
    QString SetupDiscribe;

    // Column position 1..190.
    Amount value(int position) const { return values[size_t(position - 1)]; }
    void setValue(int position, Amount amount) { values[size_t(position - 1)] = amount; }

    friend bool operator==(const DecreeRecord &, const DecreeRecord &) = default;
};
