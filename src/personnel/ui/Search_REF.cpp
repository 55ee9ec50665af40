/*
 * Reference-search window for name, family name and staff group. The group combo's chosen position
 * is mapped back to a staff-group code before the filter is built.
 */
#include "personnel/ui/Search_REF.h"

#include "personnel/CodeNameStore.h"
#include "personnel/ReferenceSearchCriteria.h"
#include "storage/DataLink.h"

#include <QComboBox>
#include <QLineEdit>

Search_REF::Search_REF(AppContext context, QWidget *parent)
    : ConditionWindow(context, QStringLiteral("Search_REF"), QStringLiteral(" جستجو"), parent)
{
    m_texts[0] = addText(QStringLiteral("DataTxt(0)"), QStringLiteral("نام:"));
    m_texts[1] = addText(QStringLiteral("DataTxt(1)"), QStringLiteral("نام خانوادگي:"));
    // Unsorted names are used here because the chosen position is later turned into a code by
    // codeAt.
    m_group = addCombo(QStringLiteral("Combo1"), QStringLiteral("گروه كارمندي:"),
                       CodeNameStore::names(context.data.base(), QStringLiteral("StaffGroup"), true));
    finish();
}

SearchFilter Search_REF::filter() const
{
    ReferenceSearchCriteria criteria;
    criteria.name = m_texts[0]->text();
    criteria.familyName = m_texts[1]->text();
    // the k-th item is the k-th staff group of the table
    if (const std::optional<int> position = chosenPosition(m_group))
        if (const std::optional<int32_t> code = CodeNameStore::codeAt(m_context.data.base(), QStringLiteral("StaffGroup"), *position))
            criteria.staffCode = *code;
    // With no position chosen, or no code at that position, staffCode is left at its default.
    return criteria.toFilter();
}
