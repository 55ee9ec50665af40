#include "personnel/EmployeeNamePicker.h"

#include "personnel/EmployeeRepository.h"
#include "personnel/FamilyNameOrder.h"
#include "app/WorkingState.h"
#include "storage/DataLink.h"

EmployeeNamePicker::EmployeeNamePicker(AppContext context)
    : m_context(context), m_rows(EmployeeRepository(context.data.base()).everyone())
{
    FamilyNameOrder::sort(m_rows);
}

int EmployeeNamePicker::find(const QString &typed) const
{
    return FamilyNameOrder::find(m_rows, typed);
}

void EmployeeNamePicker::choose(int index)
{
    if (index >= 0 && index < int(m_rows.size()))
        m_chosen = index;
}

QString EmployeeNamePicker::chosenName() const
{
    if (m_chosen < 0)
        return {};
    const EmployeeListRow &row = m_rows[size_t(m_chosen)];
    return row.name + QStringLiteral("  ") + row.familyName;
}

QString EmployeeNamePicker::chosenCode() const
{
    return m_chosen < 0 ? QString() : QString::number(m_rows[size_t(m_chosen)].code);
}

void EmployeeNamePicker::confirm()
{
    if (m_chosen >= 0 && m_rows[size_t(m_chosen)].code > 0) {
        m_context.state.SearchCondition = chosenCode();
        m_context.state.DetailSaved = true;
    } else {
        m_context.state.DetailSaved = false;
    }
}

void EmployeeNamePicker::cancel()
{
    m_context.state.DetailSaved = false;
}
