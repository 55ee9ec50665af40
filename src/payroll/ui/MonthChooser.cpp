/*
 * Fills a year combo and a month combo from a MonthChoice, starting at the first or the last
 * entry. Once openInto has given it the employee lists, each change of month opens that month's
 * list and refreshes the panel. A change of year refills the months first.
 */
#include "payroll/ui/MonthChooser.h"

#include "common/Calendar.h"
#include "family/ui/EmployeePickPanel.h"

#include <QComboBox>

MonthChooser::MonthChooser(MonthChoice &choice, Start start, QWidget *owner, const QString &yearName, const QString &monthName)
    : QObject(owner)
    , m_choice(choice)
    , m_start(start)
    , m_years(new QComboBox(owner))
    , m_months(new QComboBox(owner))
{
    m_years->setObjectName(yearName);
    m_months->setObjectName(monthName);
    for (QComboBox *box : {m_years, m_months})
        box->setMinimumContentsLength(6);
    {
        // Signals are blocked while the years are added, so fillMonths runs once, explicitly,
        // after the year is set.
        const QSignalBlocker quiet(m_years);
        for (int year : m_choice.years())
            m_years->addItem(QString::number(year), year);
        if (m_years->count() > 0)
            m_years->setCurrentIndex(start == Start::Last ? m_years->count() - 1 : 0);
    }
    fillMonths();
    connect(m_years, &QComboBox::currentIndexChanged, this, &MonthChooser::fillMonths);
    connect(m_months, &QComboBox::currentIndexChanged, this, &MonthChooser::open);
}

std::optional<ListEntry> MonthChooser::current() const
{
    const std::vector<ListEntry> lists = m_choice.months(m_years->currentData().toInt());
    const int row = m_months->currentIndex();
    // The month index maps to the year's lists as read again here; an empty year or no selection
    // gives none.
    if (row < 0 || row >= int(lists.size()))
        return std::nullopt;
    return lists[size_t(row)];
}

void MonthChooser::openInto(EmployeePickPanel *lists)
{
    m_lists = lists;
    open();
}

void MonthChooser::fillMonths()
{
    {
        // Clearing and refilling quietly leaves open to run once, for the month finally set.
        const QSignalBlocker quiet(m_months);
        m_months->clear();
        for (const ListEntry &list : m_choice.months(m_years->currentData().toInt()))
            m_months->addItem(Calendar::MonthName(list.Month), list.Month);
        if (m_months->count() > 0)
            m_months->setCurrentIndex(m_start == Start::Last ? m_months->count() - 1 : 0);
    }
    open();
}

void MonthChooser::open()
{
    if (!m_lists)
        return;   // the window reads the month when it acts
    if (const std::optional<ListEntry> list = current())
        m_choice.openMonth(*list);
    m_lists->refresh();
}
