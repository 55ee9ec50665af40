#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// One column's settings in a staff group's file (RefTitles of the group file): the copy of
// the base column and how this group calculates it.
struct GroupColumn
{
    int AutoCode = 0;               // the position, 1..200
    int HandyCode = 0;
    QString Name;
    bool Activity = false;
    QString State;                  // the way of calculation, or empty
    std::optional<int> Formul;      // 1-based position in Formul_Table; empty when never set
    int Table = 0;                  // HandyCode of the lookup table
    std::optional<double> CompareTable; // key column, or a formula's lower limit; empty when never set
};
