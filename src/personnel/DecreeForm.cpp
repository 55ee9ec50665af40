/*
 * Holds the data side of the decree window: one loaded decree, its group code, and the
 * decree-constant slots that the group's column file defines. open and lookUp load a decree and
 * build its slots, and chooseGroup rebuilds them only when the group really changes. save checks
 * every choice box and turns names into codes. It then writes the shown slot values and, in one
 * write boundary, the employee's assignment, the reference values and the decree. printData
 * gathers the department, decree and employee texts and the slot amounts for printing.
 */
#include "personnel/DecreeForm.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "codetables/DepartmentDetails.h"
#include "common/Calendar.h"
#include "common/Numbers.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "definitions/GroupColumnFile.h"
#include "family/PictureFile.h"
#include "personnel/CodeNameStore.h"
#include "personnel/ComboChoice.h"
#include "personnel/DecreeRepository.h"
#include "personnel/EmployeeDetailForm.h"
#include "personnel/EmployeeRepository.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

namespace {

// The boxes whose text must name an entry of their list, in the order the window shows them.
struct ChoiceBox
{
    // The combo's object name, which firstUnlistedBox returns for the first box it refuses.
    const char *control;
    const char *caption;
    const char *table;        // null: the fixed list of marital states
    bool mayBeEmpty;          // nothing chosen is kept as code 0
    // A member pointer that picks this box's text out of an Entry.
    QString DecreeForm::Entry::*text;
};

// Boxes are checked in this order, so the clerk hears only about the earliest refused box.
const ChoiceBox ChoiceBoxes[] = {
    {"MarriedCombo", "وضعيت تاهل", nullptr, true, &DecreeForm::Entry::married},
    // a decree always names a group: its group file decides the employee's columns
    {"GroupCombo", "گروه", "StaffGroup", false, &DecreeForm::Entry::group},
    {"JobCombo", "سمت شغلي", "Job", true, &DecreeForm::Entry::job},
    {"PlaceCombo", "محل اشتغال", "Place", true, &DecreeForm::Entry::place},
    {"EducateCombo", "مدرك تحصيلي", "EducationDegree", true, &DecreeForm::Entry::education},
};

const QString StaffGroup = QStringLiteral("StaffGroup");

} // namespace

DecreeForm::DecreeForm(AppContext context)
    : m_context(context)
{
}

bool DecreeForm::open(int64_t number)
{
    // A missing decree leaves the loaded decree and its slots as they were and returns false.
    std::optional<DecreeRecord> decree = DecreeRepository(m_context.data.base()).load(number);
    if (!decree)
        return false;
    m_decree = std::move(decree);
    // The slots start from the group stored on the decree.
    m_groupCode = m_decree->Staff_Code;
    buildSlots();
    return true;
}

bool DecreeForm::lookUp(const QString &typed)
{
    if (open(TypedNumber::rounded(typed)))
        return true;
    // A failed lookup tells the clerk with a timed message, whereas open alone stays silent.
    m_context.messages.showTimedMessage(QStringLiteral("هيچ حكمي با شماره مورد نظر در سيتم وجود ندارد"));
    return false;
}

QStringList DecreeForm::groupNames() const { return CodeNameStore::sortedNames(m_context.data.base(), StaffGroup); }
QStringList DecreeForm::jobNames() const { return CodeNameStore::sortedNames(m_context.data.base(), QStringLiteral("Job")); }
QStringList DecreeForm::placeNames() const { return CodeNameStore::sortedNames(m_context.data.base(), QStringLiteral("Place")); }
// Education names stay in table order, while the group, job and place lists are sorted by Persian
// collation.
QStringList DecreeForm::educationNames() const
{
    return CodeNameStore::names(m_context.data.base(), QStringLiteral("EducationDegree"));
}
QStringList DecreeForm::marriedNames() { return EmployeeDetailForm::marriedNames(); }

QString DecreeForm::slotText(int slot) const
{
    // slot indexes the shown slots, not decree positions: slot 0 reads the value at the first
    // shown slot's position, grouped for display. A decree must be loaded.
    return Numbers::GroupedAmount(m_decree->value(m_slots.shown()[size_t(slot)].position));
}

bool DecreeForm::chooseGroup(const QString &name)
{
    // An unknown name leaves both the group and the slots as they were.
    const std::optional<int32_t> code = CodeNameStore::findCodeOfName(m_context.data.base(), StaffGroup, name);
    if (!code)
        return false;
    // Choosing the same group again keeps the slots and repeats none of the warnings.
    if (*code != m_groupCode) {
        m_groupCode = *code;
        buildSlots();
    }
    return true;
}

void DecreeForm::buildSlots()
{
    // The slots are emptied first, so a missing group file leaves the decree with no constant
    // slots rather than the previous group's slots.
    m_slots = DecreeSlots();
    try {
        GroupColumnFile file(m_context.data.paths().groupFile(m_groupCode));
        m_slots = DecreeSlots(file.columns());
    } catch (const StorageError &) {
        m_context.messages.showTimedMessage(
            QStringLiteral("فايل سر ستونهاي گروه %1 پيدا نشد؛ حكم بدون ثابت حكمي نمايش داده ميشود").arg(m_groupCode));
        return;
    }
    // One timed warning is shown for each unit of overflowCount.
    for (int i = 0; i < m_slots.overflowCount(); ++i)
        m_context.messages.showTimedMessage(
            QStringLiteral("تعداد ستونها با تعريف ثابت حكمي از حداكثر 18 بيشتر است و صدور حكم ناقص خواهد بود"));
    // Each column name returned by beyondDecree gets its own message naming it.
    for (const QString &name : m_slots.beyondDecree())
        m_context.messages.showTimedMessage(
            QStringLiteral("ستون «%1» از متغيرهاي پايه است و در حكم جايي ندارد").arg(name));
}

QString DecreeForm::firstUnlistedBox(const Entry &entry) const
{
    Database &base = m_context.data.base();
    for (const ChoiceBox &box : ChoiceBoxes) {
        const QString &text = entry.*box.text;
        // Boxes that may be empty skip the check when nothing is chosen; the group box has no such
        // exit.
        if (box.mayBeEmpty && ComboChoice::nothingChosen(text))
            continue;
        // A table box must match a row's name through the folded lookup; the marital box must
        // match the fixed list.
        const bool listed = box.table ? CodeNameStore::findCodeOfName(base, QString::fromLatin1(box.table), text).has_value()
                                      : ComboChoice::inList(marriedNames(), text);
        if (listed)
            continue;
        ComboChoice::tellUnlisted(m_context.messages, QString::fromUtf8(box.caption), text);
        return QString::fromLatin1(box.control);
    }
    // An empty name means every box passed.
    return {};
}

bool DecreeForm::save(const Entry &entry)
{
    // The refused box's name stays in m_refusedBox; after a passing check it is empty.
    m_refusedBox = firstUnlistedBox(entry);
    if (!m_refusedBox.isEmpty())
        return false;
    Database &base = m_context.data.base();
    DecreeRecord edited = *m_decree;
    const QString group = PersianText::trimmedRight(entry.group);
    // Each code is looked up from the right-trimmed name, and a name that no row carries gives 0.
    edited.Staff_Code = CodeNameStore::codeOfName(base, StaffGroup, group);
    edited.Staff_Name = group;
    edited.Job_Name = PersianText::trimmedRight(entry.job);
    edited.Job_Code = CodeNameStore::codeOfName(base, QStringLiteral("Job"), edited.Job_Name);
    edited.Place_Name = PersianText::trimmedRight(entry.place);
    edited.Place_Code = CodeNameStore::codeOfName(base, QStringLiteral("Place"), edited.Place_Name);
    edited.Educate_Name = PersianText::trimmedRight(entry.education);
    edited.Educate_Code = CodeNameStore::codeOfName(base, QStringLiteral("EducationDegree"), edited.Educate_Name);
    edited.Childs = EmployeeDetailForm::childrenCount(entry.children);
    edited.Married = PersianText::trimmedRight(entry.married);
    edited.SetupType = entry.setupType;
    edited.DoDate = entry.doDate;
    edited.SetupDiscribe = entry.body;

    // only the columns that have a slot are written; the others keep their values
    std::vector<std::pair<int, Amount>> values;
    const std::vector<DecreeSlots::Slot> &shown = m_slots.shown();
    for (size_t k = 0; k < shown.size(); ++k) {
        // A slot with no text at its index is read from an empty text, so fewer texts than slots
        // still write every shown slot.
        const Amount amount = TypedNumber::amount(k < size_t(entry.slotTexts.size()) ? entry.slotTexts[qsizetype(k)] : QString());
        edited.setValue(shown[k].position, amount);
        // values carries the same position and amount pairs to the reference-list write.
        values.emplace_back(shown[k].position, amount);
    }

    // the employee's row as stored, with the decree's assignment
    std::optional<EmployeeRecord> employee = EmployeeRepository(base).load(edited.EmployeeCode);
    // Without a stored employee, only the reference values and the decree are written.
    if (employee) {
        employee->Staff_Code = edited.Staff_Code;
        employee->Staff_Name = edited.Staff_Name;
        employee->Job_Code = edited.Job_Code;
        employee->Job_Name = edited.Job_Name;
        employee->Place_Code = edited.Place_Code;
        employee->Place_Name = edited.Place_Name;
        employee->Education_Degree = edited.Educate_Name;
        employee->Children = edited.Childs;
        employee->Married = edited.Married;
    }

    // The three writes share one WriteBoundary run. m_decree is replaced only after that run
    // succeeds, so a failed save keeps the form holding the decree as loaded.
    const bool saved = WriteBoundary(m_context.messages).run(base, [&] {
        DecreeRepository decrees(base);
        if (employee)
            decrees.writeAssignment(*employee);
        decrees.writeReferenceValues(edited.EmployeeCode, edited.Staff_Code, values);
        decrees.update(edited);
    });
    if (!saved)
        return false;
    m_decree = edited;
    m_context.messages.showTimedMessage(QStringLiteral("اطلاعات با موفقيت ثبت گرديد"));
    return true;
}

QImage DecreeForm::photograph() const
{
    // With no decree, or an employee code of 0 or less, an empty image is returned without reading
    // any picture file.
    if (!m_decree || m_decree->EmployeeCode <= 0)
        return {};
    return PictureFile::load(m_context.data.paths().employeePicture(uint32_t(m_decree->EmployeeCode)));
}

DecreePrintData DecreeForm::printData(const QStringList &slotTexts) const
{
    DecreePrintData print;
    if (!m_decree)
        return print;
    using PersianText::trimmedRight;
    const DecreeRecord &d = *m_decree;
    // The department fields arrive as a fixed array indexed by the DepartmentStore constants.
    const std::array<QString, DepartmentDetails::FieldCount> department = DepartmentDetails(m_context).load();
    print.organisation = trimmedRight(department[DepartmentStore::Name]);
    print.manager = trimmedRight(department[DepartmentStore::Manager]);
    print.accountant = trimmedRight(department[DepartmentStore::Calculator]);

    print.number = QString::number(d.HandyCode);
    print.date = trimmedRight(d.Date);
    print.doDate = trimmedRight(d.DoDate);
    print.employeeCode = QString::number(d.EmployeeCode);
    print.name = trimmedRight(d.Name);
    print.familyName = trimmedRight(d.Family_Name);
    print.education = trimmedRight(d.Educate_Name);
    print.married = trimmedRight(d.Married);
    print.children = QString::number(d.Childs);
    print.group = trimmedRight(d.Staff_Name);
    print.job = trimmedRight(d.Job_Name);
    print.place = trimmedRight(d.Place_Name);
    print.decreeType = trimmedRight(d.SetupType);
    print.body = trimmedRight(d.SetupDiscribe);
    // The dash stays when the employee row or its entry date is missing.
    print.yearsOfService = QStringLiteral("-");
    if (const std::optional<EmployeeRecord> employee = EmployeeRepository(m_context.data.base()).load(d.EmployeeCode)) {
        print.fatherName = trimmedRight(employee->Father_Name);
        print.idNumber = trimmedRight(employee->ID_Number);
        print.idPlace = trimmedRight(employee->Birth_Place);
        print.birthDate = trimmedRight(employee->Birth_Date);
        print.entryDate = trimmedRight(employee->Entry_Date);
        if (!print.entryDate.isEmpty())
            print.yearsOfService = QString::number(Calendar::DaysBetween(d.Date, employee->Entry_Date) / 365);
    }
    const std::vector<DecreeSlots::Slot> &shown = m_slots.shown();
    for (size_t slot = 0; slot < shown.size(); ++slot)
        print.constants.push_back({shown[slot].name, TypedNumber::amount(slot < size_t(slotTexts.size()) ? slotTexts[int(slot)]
                                                                                                        : QString())});
    print.photograph = photograph();
    return print;
}

DecreePrintData DecreeForm::printData() const
{
    // Stored values are formatted with slotText and read back as amounts by the other overload, so
    // printing from storage and from the screen takes one path.
    QStringList stored;
    if (m_decree)
        for (size_t slot = 0; slot < m_slots.shown().size(); ++slot)
            stored << slotText(int(slot));
    return printData(stored);
}
