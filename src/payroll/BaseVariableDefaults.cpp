#include "payroll/BaseVariableDefaults.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "definitions/CalculationTexts.h"
#include "definitions/GroupColumnFile.h"
#include "storage/DataLink.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/SharedTables.h"
#include "storage/Statement.h"
#include "storage/StorageError.h"

namespace {

const QString TooMany = QStringLiteral("تعداد ستونها با تعريف متغير ماهانه از حداكثر 5 بيشتر است و تصحيح ليست ناقص خواهد بود");
const QString Saved = QStringLiteral("اطلاعات با موفقيت ثبت گرديد");
constexpr int FirstBaseVariable = 191;

QString valueField(int position)
{
    return quoteIdentifier(SharedTables::refList().fieldNames()[RefListLayout::ordinalOfColumn(position)]);
}

} // namespace

BaseVariableDefaults::BaseVariableDefaults(AppContext context, int32_t employeeCode)
    : m_context(context), m_code(employeeCode)
{
    Database &base = context.data.base();
    int32_t staffCode = 0;
    {
        Statement employee = base.prepare(QStringLiteral("SELECT Name, Family_Name, Staff_Code FROM Employee WHERE HandyCode = ?1"));
        employee.bind(1, int64_t(employeeCode));
        if (employee.step()) {
            m_name = PersianText::trimmedRight(employee.text(0));
            m_familyName = PersianText::trimmedRight(employee.text(1));
            staffCode = int32_t(employee.int64(2));
        }
    }
    std::vector<GroupColumn> columns;
    try {
        columns = GroupColumnFile(context.data.paths().groupFile(staffCode)).columns();
    } catch (const StorageError &error) {
        // a group without its settings file has no monthly variables to show
        context.messages.showTimedMessage(WriteBoundary::refusedText(error));
        return;
    }
    bool toldTooMany = false;
    for (const GroupColumn &column : columns) {
        if (column.AutoCode < FirstBaseVariable || !column.Activity
            || PersianText::trimmedRight(column.State) != CalculationTexts::WayMonthlyVariable())
            continue;
        if (int(m_boxes.size()) == MaxBoxes) {
            // once, however many more there are: a new group has all ten base variables
            if (!toldTooMany)
                context.messages.showTimedMessage(TooMany);
            toldTooMany = true;
            continue;
        }
        m_boxes.push_back({column.AutoCode, PersianText::trimmedRight(column.Name), QString()});
    }
    for (Box &box : m_boxes) {
        Statement value = base.prepare(QStringLiteral("SELECT %1 FROM RefList WHERE HandyCode = ?1").arg(valueField(box.position)));
        value.bind(1, int64_t(employeeCode));
        if (value.step())
            box.value = Amount::fromTicks(value.int64(0)).toString();
    }
}

bool BaseVariableDefaults::save(const QStringList &typed)
{
    const bool written = WriteBoundary(m_context.messages).run(m_context.data.base(), [&] {
        for (size_t i = 0; i < m_boxes.size() && int(i) < typed.size(); ++i) {
            Statement update = m_context.data.base().prepare(
                QStringLiteral("UPDATE RefList SET %1 = ?1 WHERE HandyCode = ?2").arg(valueField(m_boxes[i].position)));
            update.bind(1, TypedNumber::amount(typed[int(i)]).ticks());
            update.bind(2, int64_t(m_code));
            update.run();
        }
    });
    if (!written)
        return false;
    m_context.messages.showTimedMessage(Saved);
    return true;
}
