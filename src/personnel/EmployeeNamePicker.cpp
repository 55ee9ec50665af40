#include "personnel/EmployeeNamePicker.h"

#include "personnel/EmployeeRepository.h"
#include "shell/WorkingState.h"
#include "storage/DataLink.h"
#include "storage/FoldedText.h"

#include <algorithm>

EmployeeNamePicker::EmployeeNamePicker(AppContext context)
    : m_context(context), m_rows(EmployeeRepository(context.data.base()).everyone())
{
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const EmployeeListRow &a, const EmployeeListRow &b) { return a.sortKey < b.sortKey; });
}

int EmployeeNamePicker::find(const QString &typed) const
{
    const QString key = FoldedText::fold(typed);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].sortKey >= key)
            return int(i);
    return -1;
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
