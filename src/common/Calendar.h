#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

// Solar Hijri dates held as text (yyyy/mm/dd), the way the whole system stores them.
namespace Calendar {

struct SolarDate
{
    int16_t year = 0;
    int16_t month = 0;
    int16_t day = 0;
};

struct DateParts
{
    QString year;
    QString month;
    QString day;
};

// The Solar Hijri date of a Gregorian day, from the true (astronomical) calendar.
SolarDate SolarFromGregorian(const QDate &gregorian);
// Today's Solar Hijri date (or that of the given day).
SolarDate ComputeToday(const QDate &gregorian = QDate::currentDate());

// "1405-09-22-143012": a moment as the clerk reads it (Solar day, then the time), for the names
// of kept files and folders; sorts as text in the order of time.
QString FileStamp(const QDateTime &moment);
// " 1401/02/05": the year with a leading sign blank, then two-digit month and day.
QString FormatSolarDate(int16_t year, int16_t month, int16_t day);
DateParts SplitDate(const QString &text);
QString NormalizeDate(const QString &text);
QString ShortDate(const QString &text);
QString YearsBeforeToday(const SolarDate &today, int16_t years);
int32_t DaysBetween(const QString &later, const QString &earlier);

const QStringList &MonthNamesList();
QString MonthName(int month);
// 1..12 for a name of monthNames (trailing blanks ignored), 0 for none.
int MonthNumber(const QStringList &monthNames, const QString &name);

} // namespace Calendar
