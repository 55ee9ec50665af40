/*
 * One Employee row, with its fields in the same order as the repository's column list, so it can
 * be read and bound by position.
 */
#pragma once

#include <QString>
#include <cstdint>

// One row of Employee, field for field.
struct EmployeeRecord
{
    // The repository's create sets it to the highest stored value plus one.
    int32_t AutoCode = 0;
    // The employee's code; the repository loads, saves and disables by this value.
    int32_t HandyCode = 0;
    QString Name;
    QString Family_Name;
    QString Father_Name;
    QString ID_Number;
    QString Birth_Date;
    QString Birth_Place;
    QString Sex;
    QString Married;
    int32_t Children = 0;
    // The repository writes a null text as SQL NULL.
    QString Entry_Date;   // null when never given
    QString Exit_Date;
    QString Exit_Describe;
    // The repository's save copies this into the reference-list row.
    int32_t Staff_Code = 0;
    QString Staff_Name;
    int32_t Job_Code = 0;
    QString Job_Name;
    int32_t Place_Code = 0;
    QString Place_Name;
    QString Education_Degree;
    QString Education_Course;
    QString Store_Number;
    QString Flow_Number;
    QString InsuranceNumber;
    QString Phone_Number;
    QString Address;
    bool Picture = false;
    bool Activity = true;
    bool Enabled = true;

    // The values a new employee starts with.
    static EmployeeRecord newEmployee(int32_t autoCode, int32_t handyCode, int32_t staffCode, const QString &staffName);

    // Compares all thirty fields.
    friend bool operator==(const EmployeeRecord &, const EmployeeRecord &) = default;
};
