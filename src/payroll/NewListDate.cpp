/*
 * Derives the proposed date and the minimum year and month from the last list, or from today when
 * there is none, and checks the text typed in each box against them. Each check returns either the
 * typed text unchanged or its replacement; refusalOfTyped treats any replacement as a refusal,
 * then passes the rounded numbers to refusal for the year limits.
 */
#include "payroll/NewListDate.h"

#include "common/Calendar.h"
#include "common/TypedNumber.h"
#include "payroll/PayrollTexts.h"

#include <algorithm>

NewListDate::NewListDate(const std::optional<ListEntry> &last, int todayYear, int todayMonth)
{
    // 64 bits: a last list of year 2147483647 has a next year too, which is then refused
    const int64_t year = last ? last->Year : todayYear;
    const int month = last ? last->Month : todayMonth;
    // Example: a last list of 1403/12 proposes 1404/1; 1403/5 proposes 1403/6.
    m_proposedYear = month >= 12 ? year + 1 : year;
    m_proposedMonth = month >= 12 ? 1 : month + 1;
    if (last) {
        m_minYear = m_proposedYear;
        m_minMonth = m_proposedMonth;
    } else {
        m_minYear = todayYear;
        // Only the minimum month is clamped into 1..12; the proposal above uses today's month as
        // given.
        m_minMonth = std::clamp(todayMonth, 1, 12);
    }
    // Example: no list yet and today 1403/12 give minimum month 12 and proposal month 1, so the
    // floor is 1; month 1 typed with 1403 is then refused by earlierThanMinimum.
    m_monthFloor = std::min(m_minMonth, m_proposedMonth);
}

bool NewListDate::earlierThanMinimum(int64_t year, int month) const
{
    return year < m_minYear || (year == m_minYear && month < m_minMonth);
}

QString NewListDate::checkYear(const QString &typed) const
{
    // the leading number, without rounding: "1381.7" stays as typed
    return TypedNumber::value(typed) < double(m_minYear) ? QString::number(m_minYear) : typed;
}

QString NewListDate::checkMonth(const QString &typed) const
{
    // Unlike the year, the month is compared after rounding.
    const int64_t month = TypedNumber::rounded(typed);
    if (month < m_monthFloor)
        return QString::number(m_monthFloor);
    if (month > 12)
        return QStringLiteral("12");
    return typed;
}

QString NewListDate::checkDay(const QString &typed)
{
    const double day = TypedNumber::value(typed);
    if (day < 1)
        return QStringLiteral("1");
    if (day > 30)
        return QStringLiteral("30");
    return typed;
}

QString NewListDate::chooseMonthName(int index) const
{
    // Index 0..11 becomes month 1..12 and goes through the floor, so a month below the floor shows
    // the floor instead.
    return checkMonth(QString::number(index + 1));
}

QString NewListDate::earliestText() const
{
    // The arguments fill %1 with the minimum month's name, %2 the minimum year, %3 the floor and
    // %4 MaxYear.
    return PayrollTexts::ListDateRefused().arg(Calendar::MonthName(m_minMonth)).arg(m_minYear).arg(m_monthFloor).arg(MaxYear);
}

std::optional<QString> NewListDate::refusal(int64_t year, int month) const
{
    // When the minimum year already passes MaxYear, as after a last list in month 12 of year
    // 99999, no date is accepted.
    if (m_minYear > MaxYear)
        return PayrollTexts::NoYearLeft().arg(MaxYear);
    if (year > MaxYear || earlierThanMinimum(year, month) || month < m_monthFloor || month > 12)
        return earliestText();
    return std::nullopt;
}

std::optional<QString> NewListDate::refusalOfTyped(const QString &year, const QString &month, const QString &day) const
{
    if (m_minYear > MaxYear)
        return PayrollTexts::NoYearLeft().arg(MaxYear);
    if (checkYear(year) != year || checkMonth(month) != month)
        return earliestText();
    if (checkDay(day) != day)
        return PayrollTexts::ListDayRefused();
    return refusal(TypedNumber::rounded(year), int(TypedNumber::rounded(month)));
}
