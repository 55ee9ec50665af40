#include "common/SolarHijriCalendar.h"

#include <iterator>

namespace {

// The years at which the pattern of leap years restarts.
constexpr int Breaks[] = {-61, 9, 38, 199, 426, 686, 756, 818, 1111, 1181,
                          1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

struct YearFacts
{
    bool leap = false;
    int newYearInMarch = 0; // 1 Farvardin falls on this day of March of year + 621
};

// Between two breaks the leap years come every fourth year from the break, eight in every
// 33 years; the last few years before a break take the phase of the next stretch, which
// leaves a five-year gap there.
YearFacts factsOf(int year)
{
    int leapsBefore = -14; // counted from the first break, offset to meet the Gregorian count below
    int start = Breaks[0];
    int stretch = 0;
    for (auto next = std::begin(Breaks) + 1; next != std::end(Breaks); ++next) {
        stretch = *next - start;
        if (year < *next)
            break;
        leapsBefore += stretch / 33 * 8 + stretch % 33 / 4;
        start = *next;
    }
    int n = year - start;
    leapsBefore += n / 33 * 8 + (n % 33 + 3) / 4;
    if (stretch % 33 == 4 && stretch - n == 4)
        ++leapsBefore;

    const int gregorianYear = year + 621;
    const int gregorianLeaps = gregorianYear / 4 - (gregorianYear / 100 + 1) * 3 / 4 - 150;

    YearFacts facts;
    facts.newYearInMarch = 20 + leapsBefore - gregorianLeaps;
    if (stretch - n < 6)
        n = n - stretch + (stretch + 4) / 33 * 33;
    facts.leap = (n + 1) % 33 % 4 == 1;
    return facts;
}

bool inTable(int year)
{
    return year >= SolarHijriCalendar::FirstYear && year <= SolarHijriCalendar::LastYear;
}

} // namespace

bool SolarHijriCalendar::isLeapYear(int year)
{
    return inTable(year) && factsOf(year).leap;
}

QDate SolarHijriCalendar::newYearDay(int year)
{
    if (!inTable(year))
        return {};
    return QDate(year + 621, 3, 1).addDays(factsOf(year).newYearInMarch - 1);
}

int SolarHijriCalendar::daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isLeapYear(year) ? 30 : 29;
}

Calendar::SolarDate SolarHijriCalendar::fromGregorian(const QDate &gregorian)
{
    if (!gregorian.isValid())
        return {};
    // the Solar year that begins in this Gregorian year's March, or the one before it
    int year = gregorian.year() - 621;
    if (year > LastYear || (year >= FirstYear && gregorian < newYearDay(year)))
        --year;
    if (!inTable(year))
        return {};
    const qint64 day = newYearDay(year).daysTo(gregorian);
    if (day >= 365 + (isLeapYear(year) ? 1 : 0)) // past the table's last year
        return {};
    // six months of 31 days, then months of 30
    const int month = day < 186 ? int(day / 31) + 1 : int(day - 186) / 30 + 7;
    const int dayOfMonth = day < 186 ? int(day % 31) + 1 : int(day - 186) % 30 + 1;
    return {int16_t(year), int16_t(month), int16_t(dayOfMonth)};
}
