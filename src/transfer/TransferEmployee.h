#pragma once

#include "common/Amount.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>

// What the transfer files need of one chosen employee: the register's fields and the values
// of the month list's columns that the structure names.
struct TransferEmployee
{
    uint32_t handyCode = 0;
    QString name;
    QString familyName;
    QString fatherName;
    QString idNumber;
    QString birthDate;
    QString birthPlace;
    QString sex;
    QString jobName;
    int jobCode = 0;
    QString entryDate;
    QString insuranceNumber;
    QString account;                 // Flow_Number or Store_Number, as the structure says
    QHash<int, Amount> columns;      // list column position → the employee's value
    QSet<int> emptyColumns;          // positions read whose value is empty (NULL), not 0

    // The value of a position; 0 for a position not set or not read.
    Amount column(int position) const { return columns.value(position); }
    // "12 علي رضايي": how the clerk finds the employee in a refusal.
    QString label() const;
};
