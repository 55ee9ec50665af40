/*
 * Employee-search window: four text boxes and a job-title combo are read by filter() into
 * EmployeeSearchCriteria, which turns them into the filter together with the context's state.
 */
#include "personnel/ui/Search_EMP.h"

#include "personnel/CodeNameStore.h"
#include "personnel/EmployeeSearchCriteria.h"
#include "storage/DataLink.h"

#include <QComboBox>
#include <QLineEdit>

Search_EMP::Search_EMP(AppContext context, QWidget *parent)
    : ConditionWindow(context, QStringLiteral("Search_EMP"), QStringLiteral(" جستجو"), parent)
{
    m_texts[0] = addText(QStringLiteral("DataTxt(0)"), QStringLiteral("نام:"));
    m_texts[1] = addText(QStringLiteral("DataTxt(1)"), QStringLiteral("نام خانوادگي:"));
    m_texts[2] = addText(QStringLiteral("DataTxt(2)"), QStringLiteral("حداقل سنوات:"), 4);
    m_texts[3] = addText(QStringLiteral("DataTxt(3)"), QStringLiteral("حد اكثر سنوات:"), 4);
    m_job = addCombo(QStringLiteral("Combo3"), QStringLiteral("سمت شغلي:"),
                     CodeNameStore::names(context.data.base(), QStringLiteral("Job"), true));
    finish();
}

SearchFilter Search_EMP::filter() const
{
    EmployeeSearchCriteria criteria;
    // Texts are passed exactly as typed; empty boxes and the reading of the year bounds are left
    // to the criteria.
    criteria.name = m_texts[0]->text();
    criteria.familyName = m_texts[1]->text();
    criteria.leastYears = m_texts[2]->text();
    criteria.mostYears = m_texts[3]->text();
    criteria.jobName = chosenText(m_job);
    // Unlike the other search windows here, this one hands the application state to toFilter.
    return criteria.toFilter(m_context.state);
}
