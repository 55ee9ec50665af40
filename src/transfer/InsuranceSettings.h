#pragma once

#include <QList>
#include <QString>

// The settings of one insurance structure (its Employee_Bimeh row): list column positions,
// 0 for a column that is not set.
struct InsuranceSettings
{
    int workedDays = 0;
    int dailyWage = 0;
    int monthlyWage = 0;
    int includedBenefits = 0;
    int sumIncluded = 0;
    int totalSum = 0;
    int employeeShare = 0;
    int employerShare = 0;      // unemployment part included
    int unemployment = 0;
    QString rate;              // as typed

    // Every position above that is set, for reading the month rows once.
    QList<int> positions() const;
};
