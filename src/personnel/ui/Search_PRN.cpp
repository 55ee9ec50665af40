/*
 * Condition window that chooses a group of employees. It has name and family-name boxes, a lowest
 * and a highest employee code, and six combos whose lists come either from the code tables or from
 * fixed pairs. filter() copies every box and each combo's chosen text into PrintSearchCriteria and
 * returns its filter.
 */
#include "personnel/ui/Search_PRN.h"

#include "personnel/CodeNameStore.h"
#include "personnel/PrintSearchCriteria.h"
#include "storage/DataLink.h"

#include <QComboBox>
#include <QLineEdit>

Search_PRN::Search_PRN(AppContext context, QWidget *parent)
    : ConditionWindow(context, QStringLiteral("Search_PRN"), QStringLiteral("انتخاب مجموعة كارمندان"), parent)
{
    // The base is taken once and reused for the four table-backed combos.
    Database &base = context.data.base();
    m_texts[0] = addText(QStringLiteral("DataTxt(0)"), QStringLiteral("نام:"));
    m_texts[1] = addText(QStringLiteral("DataTxt(1)"), QStringLiteral("نام خانوادگي:"));
    m_texts[2] = addText(QStringLiteral("DataTxt(2)"), QStringLiteral("حداقل كد كارمندي:"), 8, true);
    m_texts[3] = addText(QStringLiteral("DataTxt(3)"), QStringLiteral("حد اكثر كد كارمندي:"), 8, true);
    m_group = addCombo(QStringLiteral("GroupCombo"), QStringLiteral("گروه :"), CodeNameStore::sortedNames(base, QStringLiteral("StaffGroup"), true));
    m_job = addCombo(QStringLiteral("JobCombo"), QStringLiteral("سمت شغلي:"), CodeNameStore::names(base, QStringLiteral("Job"), true));
    m_place = addCombo(QStringLiteral("PlaceCombo"), QStringLiteral("محل اشتغال:"), CodeNameStore::sortedNames(base, QStringLiteral("Place"), true));
    m_education = addCombo(QStringLiteral("EducateCombo"), QStringLiteral("مدرك تحصيلي:"),
                           CodeNameStore::names(base, QStringLiteral("EducationDegree"), true));
    // Sex and marital state are fixed two-item lists rather than tables.
    m_sex = addCombo(QStringLiteral("SexCombo"), QStringLiteral("جنسيت:"), {QStringLiteral("زن"), QStringLiteral("مرد")});
    m_married = addCombo(QStringLiteral("MarriedCombo"), QStringLiteral("وضعيت تاهل:"),
                         {QStringLiteral("متاهل"), QStringLiteral("مجرد")});
    finish();
}

SearchFilter Search_PRN::filter() const
{
    PrintSearchCriteria criteria;
    criteria.name = m_texts[0]->text();
    criteria.familyName = m_texts[1]->text();
    criteria.lowestCode = m_texts[2]->text();
    criteria.highestCode = m_texts[3]->text();
    // The criteria take each combo's chosen text, not its position, so the sorted group and place
    // lists need no mapping back to table codes.
    criteria.staffName = chosenText(m_group);
    criteria.jobName = chosenText(m_job);
    criteria.placeName = chosenText(m_place);
    criteria.educationDegree = chosenText(m_education);
    criteria.sex = chosenText(m_sex);
    criteria.married = chosenText(m_married);
    return criteria.toFilter();
}
