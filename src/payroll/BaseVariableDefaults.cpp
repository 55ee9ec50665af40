/*
 * Loads and saves the defaults of an employee's base variables. The constructor reads the
 * employee's names and staff code, picks the qualifying columns from the staff group's settings
 * file (at most MaxBoxes), and reads their stored values in one look-up. save writes the typed
 * texts back inside one WriteBoundary transaction. The boxes' order ties the two together: the
 * i-th typed text goes to the i-th box's position.
 */
#include "payroll/BaseVariableDefaults.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "definitions/CalculationTexts.h"
#include "definitions/GroupColumnFile.h"
#include "payroll/ReferenceListStore.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

namespace {

const QString TooMany = QStringLiteral("تعداد ستونها با تعريف متغير ماهانه از حداكثر 5 بيشتر است و تصحيح ليست ناقص خواهد بود");
const QString Saved = QStringLiteral("اطلاعات با موفقيت ثبت گرديد");
// Columns whose AutoCode is below this never become boxes.
constexpr int FirstBaseVariable = 191;

} // namespace

BaseVariableDefaults::BaseVariableDefaults(AppContext context, int32_t employeeCode)
    : m_context(context), m_code(employeeCode)
{
    ReferenceListStore store(context.data.base());
    // Stays zero when the employee is not found, so the group file of staff code zero is the one
    // read.
    int32_t staffCode = 0;
    if (const std::optional<ReferenceListStore::Employee> employee = store.employee(employeeCode)) {
        m_name = PersianText::trimmedRight(employee->name);
        m_familyName = PersianText::trimmedRight(employee->familyName);
        staffCode = employee->staffCode;
    }
    std::vector<GroupColumn> columns;
    try {
        columns = GroupColumnFile(context.data.paths().groupFile(staffCode)).columns();
    } catch (const StorageError &error) {
        // a group without its settings file has no monthly variables to show
        context.messages.showTimedMessage(WriteBoundary::refusedText(error));
        // Returning here leaves no boxes, so a later save writes nothing.
        return;
    }
    bool toldTooMany = false;
    for (const GroupColumn &column : columns) {
        if (column.AutoCode < FirstBaseVariable || !column.Activity
            || PersianText::trimmedRight(column.State) != CalculationTexts::WayMonthlyVariable())
            continue;
        // With five boxes already taken, each further qualifying column is skipped, and the
        // message is shown only for the first of them.
        if (int(m_boxes.size()) == MaxBoxes) {
            // once, however many more there are: a new group has all ten base variables
            if (!toldTooMany)
                context.messages.showTimedMessage(TooMany);
            toldTooMany = true;
            continue;
        }
        m_boxes.push_back({column.AutoCode, PersianText::trimmedRight(column.Name), QString()});
    }
    std::vector<int> positions;
    for (const Box &box : m_boxes)
        positions.push_back(box.position);
    // The values come back in the order of positions, so index i belongs to box i; when there is
    // no row, every box keeps an empty value text.
    if (const std::optional<std::vector<Amount>> values = store.values(employeeCode, positions))
        for (size_t i = 0; i < m_boxes.size(); ++i)
            m_boxes[i].value = (*values)[i].toString();
}

bool BaseVariableDefaults::save(const QStringList &typed)
{
    std::vector<std::pair<int, Amount>> values;
    // Stops at the shorter of boxes and typed, so extra texts are ignored and boxes without a text
    // are not written.
    for (size_t i = 0; i < m_boxes.size() && int(i) < typed.size(); ++i)
        values.emplace_back(m_boxes[i].position, TypedNumber::amount(typed[int(i)]));
    const bool written = WriteBoundary(m_context.messages).run(m_context.data.base(), [&] {
        ReferenceListStore(m_context.data.base()).setValues(m_code, values);
    });
    if (!written)
        return false;
    m_context.messages.showTimedMessage(Saved);
    return true;
}
