/*
 * Holds the employee grid, with headings parsed from GridFormat and one fixed width per column.
 * Rows come from the repository through a search filter, and years of service are measured against
 * today's date. Selection, refresh and delete each check the database again before acting.
 * Deleting disables the employee inside a WriteBoundary and removes the grid row only when the
 * write succeeds.
 */
#include "personnel/EmployeeListModel.h"

#include "personnel/NewEmployeeCode.h"

#include "app/WriteBoundary.h"
#include "personnel/EmployeeListColumns.h"
#include "personnel/EmployeeRepository.h"
#include "personnel/GridHeadings.h"
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "storage/DataLink.h"


namespace {

const QString NoneSelected = QStringLiteral("هيچ كارمندي انتخاب نشده است");
const QString DeleteQuestion = QStringLiteral("آيا ميخواهيد كارمند مورد نظر حذف شود؟");
const QString NotInReferenceList = QStringLiteral(" كارمند مورد نظر در ليست مرجع وجود ندارد!!");
// Turned into the grid headings by GridHeadings::fromFormat; how many headings it yields sets how
// many columns the grid gets.
const char *const GridFormat = "^  رديــف  |^  كد كارمند    |^ نـــــام خــــانوادگي  |^  نــــــــــــــــام     |^ سمـــت شغـــلي |^  سنـــوات";

} // namespace

EmployeeListModel::EmployeeListModel(AppContext context)
    : m_context(context),
      m_list(EmployeeListColumns::columns(GridHeadings::fromFormat(QString::fromUtf8(GridFormat)), {60, 110, 200, 160, 200, 60}))
{
}

void EmployeeListModel::open()
{
    // Family-name order is set before the first load, so the opened list is already sorted.
    m_list.setOrder(RegisterOrder::Text);
    load(SearchFilter());
}

void EmployeeListModel::load(const SearchFilter &filter)
{
    m_list.replace(EmployeeRepository(m_context.data.base()).listed(filter, m_context.state.TodayText));
    // Kept only after the rows are replaced, so the filter always matches the rows shown.
    m_filter = filter;
}

void EmployeeListModel::setOrder(Order order)
{
    m_list.setOrder(order == Order::FamilyName ? RegisterOrder::Text : RegisterOrder::Number);
}

void EmployeeListModel::resort()
{
    m_list.resort();
}

int EmployeeListModel::find(const QString &typed) const
{
    return m_list.find(typed);
}

std::optional<int32_t> EmployeeListModel::selectedCode()
{
    if (!m_list.currentRow()) {
        m_context.messages.showTimedMessage(NoneSelected);
        return std::nullopt;
    }
    const int32_t code = m_list.currentRow()->code;
    // The grid row can outlive its employee; a code with no stored record gives none, with no
    // message.
    if (!EmployeeRepository(m_context.data.base()).load(code))
        return std::nullopt;
    return code;
}

bool EmployeeListModel::canCreate()
{
    return NewEmployeeCode::staffGroupExists(m_context);
}

EmployeeListRow EmployeeListModel::rowFor(int32_t code)
{
    const std::optional<EmployeeRecord> record = EmployeeRepository(m_context.data.base()).load(code);
    if (!record)
        return {};
    // Builds the same row shape the listing gives, with years of service counted from the entry
    // date to today's text.
    return EmployeeRepository::listRow(record->HandyCode, record->Family_Name, record->Name, record->Job_Name,
                                       record->Entry_Date, m_context.state.TodayText);
}

void EmployeeListModel::appendCreated(int32_t code)
{
    m_list.append(rowFor(code));
}

void EmployeeListModel::refreshCurrent()
{
    if (const EmployeeListRow *row = m_list.currentRow())
        m_list.replaceCurrent(rowFor(row->code));
}

bool EmployeeListModel::deleteSelected()
{
    const std::optional<int32_t> code = selectedCode();
    if (!code)
        return false;
    if (!m_context.messages.askDestructive(DeleteQuestion))
        return false;
    bool inReferenceList = false;
    // disable() reports whether the employee was in the reference list. A failed write returns
    // false, and the grid keeps the row.
    if (!WriteBoundary(m_context.messages).run([&] { inReferenceList = EmployeeRepository(m_context.data.base()).disable(*code); }))
        return false;
    if (!inReferenceList)
        m_context.messages.showTimedMessage(NotInReferenceList);
    // The row leaves the grid only after the write is done, and the list is sorted again.
    m_list.removeCurrent();
    m_list.resort();
    return true;
}
