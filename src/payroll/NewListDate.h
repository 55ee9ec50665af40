#pragma once

#include "payroll/ListEntry.h"

#include <QString>
#include <cstdint>
#include <optional>

// The date of a new list: the proposal (the month after the last list, or after today's month
// when there is none) and the checks of the three boxes. After a list the proposal is also the
// minimum; before the first list the minimum is today's month, so an office that starts now can
// pay this month. The window replaces out-of-range entries; the command line takes a date only as
// typed and is told why otherwise. The month box's floor applies whatever year is typed.
class NewListDate
{
public:
    // The year box holds five characters.
    static constexpr int MaxYear = 99999;

    NewListDate(const std::optional<ListEntry> &last, int todayYear, int todayMonth);

    int64_t minimumYear() const { return m_minYear; }
    int minimumMonth() const { return m_minMonth; }
    int64_t proposedYearValue() const { return m_proposedYear; }
    int proposedMonthValue() const { return m_proposedMonth; }
    // What the boxes show on opening.
    QString proposedYear() const { return QString::number(m_proposedYear); }
    QString proposedMonth() const { return QString::number(m_proposedMonth); }
    QString proposedDay() const { return QStringLiteral("30"); }

    // Each returns the box's text after its check.
    QString checkYear(const QString &typed) const;
    QString checkMonth(const QString &typed) const;
    static QString checkDay(const QString &typed);
    // A name chosen in the month list (index 0..11) as the month box's text, checked.
    QString chooseMonthName(int index) const;

    // Why no list can be made for a date the checks have passed: a year beyond the box, or no
    // year left after the last list. Empty when it can.
    std::optional<QString> refusal(int64_t year, int month) const;
    // The command line's date, as typed: why it is refused where a box would have been put
    // right (the earliest month allowed, the days, the limits); empty when it is taken.
    std::optional<QString> refusalOfTyped(const QString &year, const QString &month, const QString &day) const;

private:
    QString earliestText() const;

    bool earlierThanMinimum(int64_t year, int month) const;

    int64_t m_proposedYear = 0;
    int m_proposedMonth = 0;
    int64_t m_minYear = 0;
    int m_minMonth = 0;
    // the month box's floor: the minimum month, except before the first list in Esfand, when
    // next year's Farvardin (the proposal) must stay open
    int m_monthFloor = 0;
};
