#pragma once

// One row of History: a monthly list that exists, with its month file.
struct ListEntry
{
    int AutoCode = 0;
    int Year = 0;
    int Month = 0;
    int Day = 0;

    // Lists only go forward in time: a later list has a later (year, month).
    bool isBefore(int year, int month) const { return Year < year || (Year == year && Month < month); }
};
