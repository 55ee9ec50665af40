#pragma once

#include "common/Calendar.h"

#include <QDate>

// The true Solar Hijri calendar: its leap years follow the astronomical new year, given
// by the published table of break years. Valid for the Solar years -61 to 3177; a day
// outside them converts to the zero date.
class SolarHijriCalendar
{
public:
    static constexpr int FirstYear = -61;
    static constexpr int LastYear = 3177;

    static bool isLeapYear(int year);
    // The Gregorian day of 1 Farvardin of the year; invalid outside the table.
    static QDate newYearDay(int year);
    static int daysInMonth(int year, int month);
    static Calendar::SolarDate fromGregorian(const QDate &gregorian);
};
