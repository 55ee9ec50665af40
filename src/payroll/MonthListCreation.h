#pragma once

#include "app/AppContext.h"
#include "common/Progress.h"

#include <QString>
#include <QStringList>

class EmployeeCalculation;

// Creates the monthly list of a year and month: posts the last list into the loan register,
// builds the month file from its template with every enabled reference row set, settled and
// calculated, and appends the History row. All of it or nothing: a creation marker is written,
// the month file is built under a hidden name and renamed into place, then posting and History
// commit in one transaction of the base database and the marker goes (MonthListRecovery tells
// what a killed run leaves and how it goes).
class MonthListCreation
{
public:
    explicit MonthListCreation(AppContext context);

    // True once everything is committed, after the success message. Otherwise the clerk has
    // read why and nothing has changed.
    bool create(int year, int month, int day, const Progress &progress = {});

private:
    bool createChecked(int year, int month, int day, const Progress &progress);
    // Lines naming each employee that cannot be calculated; empty when all can.
    QStringList employeeProblems(EmployeeCalculation &calculation);

    AppContext m_context;
};
