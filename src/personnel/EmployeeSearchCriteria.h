#pragma once

#include "storage/SearchFilter.h"

class WorkingState;

// What the clerk fills into the employee search window (Search_EMP).
struct EmployeeSearchCriteria
{
    QString name;
    QString familyName;
    QString leastYears;   // at least this many years of service
    QString mostYears;    // at most this many
    QString jobName;      // empty: no job chosen

    SearchFilter toFilter(const WorkingState &state) const;
};
