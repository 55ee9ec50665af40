/*
 * Solar Hijri date helpers. Today's date and file stamps come from SolarHijriCalendar's conversion
 * of a Gregorian day. Stored text dates are split at '/' or '-', and their parts are read through
 * TypedNumber. The parts are then either rounded into int16 for reformatting, or clamped to plus
 * or minus a million for day counts and short forms.
 */
#include "common/Calendar.h"

#include "common/SolarHijriCalendar.h"
#include "common/TypedNumber.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Calendar {

namespace {

int daysBeforeMonth(int month)
{
    // Counts the days of the months before this one, taking the first six months as 31 days and
    // the rest as 30, so month 7 gives 186 and month 12 gives 336.
    return month <= 6 ? 31 * (month - 1) : 30 * month - 24;
}

QString twoDigits(int value)
{
    const QString text = QString::number(value);
    // Always returns two characters: 5 gives "05", 123 gives "23", and -5 gives "05".
    return value <= 9 ? u'0' + text.right(1) : text.right(2);
}

int16_t roundedPart(const QString &text)
{
    const int64_t value = TypedNumber::rounded(text); // halves to even
    // A part outside the int16 range becomes 0.
    if (value > 32767 || value < -32768)
        return 0;
    return int16_t(value);
}

// Date parts are small numbers; anything absurd is clamped so the arithmetic stays defined.
int clampedInt(double value)
{
    if (value > 1e6)
        return 1000000;
    if (value < -1e6)
        return -1000000;
    // int() drops any fraction toward zero.
    return int(value);
}

QString trimmedRight(const QString &text)
{
    int end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

} // namespace

SolarDate SolarFromGregorian(const QDate &gregorian)
{
    return SolarHijriCalendar::fromGregorian(gregorian);
}

QString FileStamp(const QDateTime &moment)
{
    const SolarDate day = ComputeToday(moment.date());
    return QStringLiteral("%1-%2-%3-%4")
        .arg(day.year, 4, 10, QLatin1Char('0'))
        .arg(day.month, 2, 10, QLatin1Char('0'))
        .arg(day.day, 2, 10, QLatin1Char('0'))
        .arg(moment.time().toString(QStringLiteral("HHmmss")));
}

SolarDate ComputeToday(const QDate &gregorian)
{
    return SolarFromGregorian(gregorian);
}

QString FormatSolarDate(int16_t year, int16_t month, int16_t day)
{
    // A negative year keeps its minus sign in the leading place instead of the blank.
    const QString yearText = year < 0 ? QString::number(year) : u' ' + QString::number(year);
    return yearText + u'/' + twoDigits(month) + u'/' + twoDigits(day);
}

DateParts SplitDate(const QString &text)
{
    DateParts parts;
    QString *target[] = {&parts.year, &parts.month, &parts.day};
    int index = 0;
    for (const QChar c : text) {
        // Only the first two separators split; any later ones stay in the day text.
        if ((c == u'/' || c == u'-') && index < 2) {
            ++index;
            continue;
        }
        target[index]->append(c);
    }
    return parts;
}

QString NormalizeDate(const QString &text)
{
    const DateParts parts = SplitDate(text);
    // right(10) drops the sign blank of a four-digit year, so "1401-2-5" becomes "1401/02/05".
    return FormatSolarDate(roundedPart(parts.year), roundedPart(parts.month), roundedPart(parts.day)).right(10);
}

QString ShortDate(const QString &text)
{
    const DateParts parts = SplitDate(text);
    // For example, "1401/2/5" gives "01/02/05".
    const int year = clampedInt(TypedNumber::value(parts.year)) % 100;
    return twoDigits(year) + u'/' + twoDigits(clampedInt(TypedNumber::value(parts.month))) + u'/'
        + twoDigits(clampedInt(TypedNumber::value(parts.day)));
}

QString YearsBeforeToday(const SolarDate &today, int16_t years)
{
    return FormatSolarDate(int16_t(today.year - years), today.month, today.day);
}

int32_t DaysBetween(const QString &later, const QString &earlier)
{
    const DateParts a = SplitDate(later);
    const DateParts b = SplitDate(earlier);
    const int y1 = clampedInt(TypedNumber::value(a.year)), m1 = clampedInt(TypedNumber::value(a.month)),
              d1 = clampedInt(TypedNumber::value(a.day));
    const int y2 = clampedInt(TypedNumber::value(b.year)), m2 = clampedInt(TypedNumber::value(b.month)),
              d2 = clampedInt(TypedNumber::value(b.day));
    // Difference in day of year: for later 1401/07/01 and earlier 1400/06/31 it is 187 - 186 = 1,
    // and adding one 366-day year gives 367.
    const int64_t d = (int64_t(daysBeforeMonth(m1)) + d1) - (int64_t(daysBeforeMonth(m2)) + d2);
    // every year counts as 366 days; a span of a century or more is cut to one century
    const int64_t days = (y1 - y2 >= 100) ? 36600 + d : d + 366 * int64_t(y1 - y2);
    return int32_t(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

const QStringList &MonthNamesList()
{
    static const QStringList names = {
        QStringLiteral("فروردين"), QStringLiteral("ارديبهشت"), QStringLiteral("خرداد"),
        QStringLiteral("تير"),     QStringLiteral("مرداد"),    QStringLiteral("شهريور"),
        QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
        QStringLiteral("دي"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند"),
    };
    return names;
}

QString MonthName(int month)
{
    // Out of range yields empty text rather than an exception from at().
    if (month < 1 || month > 12)
        return {};
    return MonthNamesList().at(month - 1);
}

int MonthNumber(const QStringList &monthNames, const QString &name)
{
    const QString wanted = trimmedRight(name);
    // Compares against at most the first 12 names, trimming only trailing spaces on both sides.
    for (int i = 0; i < monthNames.size() && i < 12; ++i)
        if (trimmedRight(monthNames.at(i)) == wanted)
            return i + 1;
    return 0;
}

} // namespace Calendar
