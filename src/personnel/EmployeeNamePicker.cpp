/*
 * Loads every employee, disabled ones included, into a register list with the picker's four
 * headings, lets the caller choose a row by index and turns a confirmed choice into the employee's
 * code as text. Call choose before confirm; confirm keeps the code only for a chosen row with a
 * positive code, and cancel clears it.
 */
#include "personnel/EmployeeNamePicker.h"

#include "personnel/EmployeeRepository.h"
#include "personnel/EmployeeListColumns.h"
#include "personnel/GridHeadings.h"
#include "storage/DataLink.h"

namespace {

const char *const GridFormat = "^     رديــف  |^     كـــد كـــارمنـــد       |^    نـــــام خــــانوادگـــي       |^     نــــــــــــــــــــام ";

} // namespace

EmployeeNamePicker::EmployeeNamePicker(AppContext context)
    : m_context(context), m_list(EmployeeListColumns::columns(GridHeadings::fromFormat(QString::fromUtf8(GridFormat))))
{
    m_list.replace(EmployeeRepository(context.data.base()).everyone());
}

int EmployeeNamePicker::find(const QString &typed) const
{
    return m_list.find(typed);
}

void EmployeeNamePicker::choose(int index)
{
    // An index outside the rows is ignored, so the previous choice stays.
    if (index >= 0 && index < m_list.rowCount())
        m_chosen = index;
}

QString EmployeeNamePicker::chosenName() const
{
    if (m_chosen < 0)
        return {};
    const EmployeeListRow &row = rows()[size_t(m_chosen)];
    return row.name + QStringLiteral("  ") + row.familyName;
}

QString EmployeeNamePicker::chosenCode() const
{
    return m_chosen < 0 ? QString() : QString::number(rows()[size_t(m_chosen)].code);
}

bool EmployeeNamePicker::confirm()
{
    // A chosen row whose code is 0 or less confirms nothing and also drops any earlier pick.
    if (m_chosen >= 0 && rows()[size_t(m_chosen)].code > 0)
        m_picked = chosenCode();
    else
        m_picked.reset();
    return m_picked.has_value();
}

void EmployeeNamePicker::cancel()
{
    m_picked.reset();
}
