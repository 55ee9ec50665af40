#include "payroll/NewListDate.h"

#include "common/TypedNumber.h"

NewListDate::NewListDate(const std::optional<ListEntry> &last, int todayYear, int todayMonth)
{
    const int year = last ? last->Year : todayYear;
    const int month = last ? last->Month : todayMonth;
    m_minYear = month >= 12 ? year + 1 : year;
    m_minMonth = month >= 12 ? 1 : month + 1;
}

QString NewListDate::checkYear(const QString &typed) const
{
    // the leading number, without rounding: "1381.7" stays as typed
    return TypedNumber::value(typed) < m_minYear ? QString::number(m_minYear) : typed;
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
