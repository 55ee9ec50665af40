#pragma once

#include "storage/SearchFilter.h"

// What the clerk fills into the window that chooses a group of employees (Search_PRN).
// Combo values are the chosen names; empty means nothing chosen.
struct PrintSearchCriteria
{
    QString name;
    QString familyName;
    QString lowestCode;    // digits only
    QString highestCode;
    QString staffName;
    QString jobName;
    QString placeName;
    QString educationDegree;
    QString sex;
    QString married;

    SearchFilter toFilter() const;
};
