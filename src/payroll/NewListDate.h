#pragma once

#include "payroll/ListEntry.h"

#include <QString>
#include <optional>

// The date of a new list: the proposal (the month after the last list, or after today's month
// when there is none), which is also the minimum, and the checks of the three boxes. Out-of-range
// entries are replaced, never refused. The minimum month applies whatever year is typed.
class NewListDate
{
public:
    NewListDate(const std::optional<ListEntry> &last, int todayYear, int todayMonth);

    int minimumYear() const { return m_minYear; }
    int minimumMonth() const { return m_minMonth; }
    // What the boxes show on opening.
    QString proposedYear() const { return QString::number(m_minYear); }
    QString proposedMonth() const { return QString::number(m_minMonth); }
    QString proposedDay() const { return QStringLiteral("30"); }

    // Each returns the box's text after its check.
    QString checkYear(const QString &typed) const;
    QString checkMonth(const QString &typed) const;
    static QString checkDay(const QString &typed);
    // A name chosen in the month list (index 0..11) as the month box's text, checked.
    QString chooseMonthName(int index) const;

private:
    int m_minYear = 0;
    int m_minMonth = 0;
};
