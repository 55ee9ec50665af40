#pragma once

#include "payroll/MonthChoice.h"

#include <QObject>
#include <optional>

class EmployeePickPanel;
class QComboBox;
class QWidget;

// The year and month combos of a month chooser over a MonthChoice: the years of History, the
// months of the year chosen, starting at the first or the last list. With the employee lists
// given, each month chosen is opened and the lists show its employees. The window lays the
// combos out where its screen has them.
class MonthChooser : public QObject
{
    Q_OBJECT
public:
    enum class Start { First, Last };

    MonthChooser(MonthChoice &choice, Start start, QWidget *owner, const QString &yearName = QStringLiteral("YearCombo"),
                 const QString &monthName = QStringLiteral("MonthCombo"));

    QComboBox *years() const { return m_years; }
    QComboBox *months() const { return m_months; }
    // The list of the year and month shown; none when History has no list.
    std::optional<ListEntry> current() const;

    // From now on each month chosen is opened, the one shown first, and lists shows it.
    void openInto(EmployeePickPanel *lists);

private:
    void fillMonths();
    void open();

    MonthChoice &m_choice;
    Start m_start;
    QComboBox *m_years;
    QComboBox *m_months;
    EmployeePickPanel *m_lists = nullptr;
};
