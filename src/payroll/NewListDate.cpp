#include "payroll/NewListDate.h"

#include "common/Calendar.h"
#include "common/TypedNumber.h"
#include "payroll/PayrollTexts.h"

NewListDate::NewListDate(const std::optional<ListEntry> &last, int todayYear, int todayMonth)
{
    // 64 bits: a last list of year 2147483647 has a next year too, which is then refused
    const int64_t year = last ? last->Year : todayYear;
    const int month = last ? last->Month : todayMonth;
    m_minYear = month >= 12 ? year + 1 : year;
    m_minMonth = month >= 12 ? 1 : month + 1;
}

QString NewListDate::checkYear(const QString &typed) const
{
    // the leading number, without rounding: "1381.7" stays as typed
    return TypedNumber::value(typed) < double(m_minYear) ? QString::number(m_minYear) : typed;
}

QString NewListDate::checkMonth(const QString &typed) const
{
    const int64_t month = TypedNumber::rounded(typed);
    if (month < m_minMonth)
        return QString::number(m_minMonth);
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
    return checkMonth(QString::number(index + 1));
}

QString NewListDate::earliestText() const
{
    return PayrollTexts::ListDateRefused().arg(Calendar::MonthName(m_minMonth)).arg(m_minYear).arg(m_minMonth).arg(MaxYear);
}

std::optional<QString> NewListDate::refusal(int64_t year, int month) const
{
    if (m_minYear > MaxYear)
        return PayrollTexts::NoYearLeft().arg(MaxYear);
    if (year > MaxYear || year < m_minYear || month < m_minMonth || month > 12)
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
