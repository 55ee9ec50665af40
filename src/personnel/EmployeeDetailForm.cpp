/*
 * Loads one employee by code when it is built, and gives the detail window its combo lists and its
 * photograph file. save runs inside a WriteBoundary. It first checks each choice box against its
 * list, stops at the first unlisted text, and then turns the group, job and place names into codes
 * before the repository writes the row. The repository says whether a reference-list row exists,
 * and that is reported only after a successful write.
 */
#include "personnel/EmployeeDetailForm.h"

#include "app/WriteBoundary.h"
#include "common/Calendar.h"
#include "common/Numbers.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "personnel/CodeNameStore.h"
#include "personnel/ComboChoice.h"
#include "personnel/EmployeeRepository.h"
#include "family/PictureFile.h"
#include "app/Messages.h"
#include "storage/DataLink.h"

#include <algorithm>

namespace {

// A box whose text must be one of its list's entries: a code table's names, or a fixed list.
struct ChoiceBox
{
    // The object name of the combo, returned as refusedBox() when its text is refused.
    const char *control;
    // The label shown to the clerk in the refusal message.
    const char *caption;
    const char *table;   // null: the fixed list of the box
    // The EmployeeRecord text that this box edits, read through the member pointer.
    QString EmployeeRecord::*field;
};

// In the order the window shows them, so the first refused is the first the clerk meets.
const ChoiceBox ChoiceBoxes[] = {
    {"GroupCombo", "گروه", "StaffGroup", &EmployeeRecord::Staff_Name},
    {"JobCombo", "سمت شغلي", "Job", &EmployeeRecord::Job_Name},
    {"PlaceCombo", "محل اشتغال", "Place", &EmployeeRecord::Place_Name},
    {"EducateCombo", "مدرك تحصيلي", "EducationDegree", &EmployeeRecord::Education_Degree},
    {"SexCombo", "جنسيت", nullptr, &EmployeeRecord::Sex},
    {"MarriedCombo", "وضعيت تاهل", nullptr, &EmployeeRecord::Married},
};

} // namespace

// When the load gives nothing, m_record stays empty and found() is false.
EmployeeDetailForm::EmployeeDetailForm(AppContext context, int32_t code)
    : m_context(context), m_code(code), m_record(EmployeeRepository(context.data.base()).load(code))
{
}

QStringList EmployeeDetailForm::staffGroupNames() const
{
    return CodeNameStore::sortedNames(m_context.data.base(), QStringLiteral("StaffGroup"));
}

QStringList EmployeeDetailForm::jobNames() const
{
    return CodeNameStore::sortedNames(m_context.data.base(), QStringLiteral("Job"));
}

QStringList EmployeeDetailForm::placeNames() const
{
    return CodeNameStore::sortedNames(m_context.data.base(), QStringLiteral("Place"));
}

QStringList EmployeeDetailForm::educationNames() const
{
    return CodeNameStore::names(m_context.data.base(), QStringLiteral("EducationDegree"));
}

QStringList EmployeeDetailForm::sexNames()
{
    return {QStringLiteral("زن"), QStringLiteral("مرد")};
}

QStringList EmployeeDetailForm::marriedNames()
{
    return {QStringLiteral("متاهل"), QStringLiteral("مجرد")};
}

QString EmployeeDetailForm::normalizedEntryDate(const QString &typed)
{
    return Calendar::NormalizeDate(typed);
}

int32_t EmployeeDetailForm::childrenCount(const QString &typed)
{
    // Clamped so any typed size fits: "1500" gives 999, and "-2000" gives -999.
    return int32_t(std::clamp<qlonglong>(TypedNumber::rounded(typed), -999, 999));
}

bool EmployeeDetailForm::save(EmployeeRecord edited)
{
    Database &base = m_context.data.base();
    // Forced to this window's code, so the edited record always overwrites the row it was loaded
    // from.
    edited.HandyCode = m_code;
    bool inReferenceList = false;
    // Cleared first so that refusedBox() never reports a box from an earlier save.
    m_refusedBox.clear();
    const bool saved = WriteBoundary(m_context.messages).run([&] {
        // Checked inside the boundary, before any write. An early return still counts as a
        // completed run, so the refusal is caught separately below.
        m_refusedBox = firstUnlistedBox(edited);
        if (!m_refusedBox.isEmpty())
            return;
        edited.Staff_Code = CodeNameStore::codeOfName(base, QStringLiteral("StaffGroup"), edited.Staff_Name);
        edited.Job_Code = CodeNameStore::codeOfName(base, QStringLiteral("Job"), edited.Job_Name);
        edited.Place_Code = CodeNameStore::codeOfName(base, QStringLiteral("Place"), edited.Place_Name);
        // The result says whether the employee has a reference-list row; the row is written either
        // way.
        inReferenceList = EmployeeRepository(base).save(edited);
    });
    if (!saved)
        return false;
    if (!m_refusedBox.isEmpty())
        return false;
    if (!inReferenceList)
        m_context.messages.showTimedMessage(QStringLiteral(" كارمند مورد نظر در ليست مرجع وجود ندارد!!"));
    // The kept record takes the edit, with its resolved codes, only after the write succeeded.
    m_record = edited;
    return true;
}

QString EmployeeDetailForm::firstUnlistedBox(const EmployeeRecord &edited) const
{
    Database &base = m_context.data.base();
    for (const ChoiceBox &box : ChoiceBoxes) {
        const QString &text = edited.*box.field;
        // A box with nothing chosen is not checked.
        if (ComboChoice::nothingChosen(text))
            continue;
        // Code-table boxes must name an existing row. The Sex box is checked against sexNames()
        // and the Married box against marriedNames().
        const bool listed = box.table ? CodeNameStore::findCodeOfName(base, QString::fromLatin1(box.table), text).has_value()
                                      : ComboChoice::inList(box.field == &EmployeeRecord::Sex ? sexNames() : marriedNames(), text);
        if (listed)
            continue;
        // Only the first unlisted box is reported, in the order the window shows the boxes.
        ComboChoice::tellUnlisted(m_context.messages, QString::fromUtf8(box.caption), text);
        return QString::fromLatin1(box.control);
    }
    return {};
}

QString EmployeeDetailForm::photographPath() const
{
    // A negative code is raised to 0 before it is made unsigned, so no wrapped number reaches the
    // path.
    return m_context.data.paths().employeePicture(uint32_t(std::max(m_code, 0)));
}

QImage EmployeeDetailForm::photograph() const
{
    // An employee without a positive code gets an empty image and no file is read.
    return m_code > 0 ? PictureFile::load(photographPath()) : QImage();
}

bool EmployeeDetailForm::assignPhotograph(const QString &chosenPath)
{
    if (chosenPath.isEmpty() || m_code <= 0)
        return false;
    return PictureFile::install(chosenPath, photographPath());
}
