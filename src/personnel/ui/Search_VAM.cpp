/*
 * Loan and savings search window: names, loan and remainder ranges typed as text, and a loan-type
 * combo passed on by position. filter() gathers them into LoanSearchCriteria.
 */
#include "personnel/ui/Search_VAM.h"

#include "personnel/CodeNameStore.h"
#include "personnel/LoanSearchCriteria.h"
#include "storage/DataLink.h"

#include <QComboBox>
#include <QLineEdit>

Search_VAM::Search_VAM(AppContext context, QWidget *parent)
    : ConditionWindow(context, QStringLiteral("Search_VAM"), QStringLiteral(" جستجو"), parent)
{
    m_texts[0] = addText(QStringLiteral("DataTxt(0)"), QStringLiteral("نام:"));
    m_texts[1] = addText(QStringLiteral("DataTxt(1)"), QStringLiteral("نام خانوادگي:"));
    m_texts[2] = addText(QStringLiteral("DataTxt(2)"), QStringLiteral("حداقل وام :"), 10);
    m_texts[3] = addText(QStringLiteral("DataTxt(3)"), QStringLiteral("حد اكثر وام:"), 10);
    m_texts[4] = addText(QStringLiteral("DataTxt(4)"), QStringLiteral("حد اقل ماندة وام:"), 10);
    m_texts[5] = addText(QStringLiteral("DataTxt(5)"), QStringLiteral("حد اكثر ماندة وام:"), 10);
    m_type = addCombo(QStringLiteral("Combo3"), QStringLiteral("نوع وام يا پس انداز:"), CodeNameStore::names(context.data.base(), QStringLiteral("VamType"), true));
    finish();
}

SearchFilter Search_VAM::filter() const
{
    LoanSearchCriteria criteria;
    // The six texts go as typed; empty or partial ranges are for the criteria to handle.
    criteria.name = m_texts[0]->text();
    criteria.familyName = m_texts[1]->text();
    criteria.leastLoan = m_texts[2]->text();
    criteria.mostLoan = m_texts[3]->text();
    criteria.leastRemainder = m_texts[4]->text();
    criteria.mostRemainder = m_texts[5]->text();
    // The type is passed as a one-based position: position 0 becomes 1 and position 2 becomes 3.
    // With no choice, typePosition keeps its default.
    if (const std::optional<int> position = chosenPosition(m_type))
        criteria.typePosition = *position + 1;
    return criteria.toFilter();
}
