#include "personnel/EmployeeListModel.h"

#include "app/WriteBoundary.h"
#include "common/TypedNumber.h"
#include "personnel/EmployeeRepository.h"
#include "personnel/FamilyNameOrder.h"
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "storage/DataLink.h"

#include <algorithm>

namespace {

const QString NoneSelected = QStringLiteral("هيچ كارمندي انتخاب نشده است");
const QString NoStaffGroup = QStringLiteral(" هيچ گروه كارمندي وجود ندارد ");
const QString DeleteQuestion = QStringLiteral("آيا ميخواهيد كارمند مورد نظر حذف شود؟");
const QString NotInReferenceList = QStringLiteral(" كارمند مورد نظر در ليست مرجع وجود ندارد!!");

} // namespace

EmployeeListModel::EmployeeListModel(AppContext context)
    : m_context(context)
{
}

void EmployeeListModel::open()
{
    m_order = Order::FamilyName;
    load(SearchFilter());
}

void EmployeeListModel::load(const SearchFilter &filter)
{
    m_rows = EmployeeRepository(m_context.data.base()).listed(filter, m_context.state.TodayText);
    m_filter = filter;
    m_current = m_rows.empty() ? -1 : 0;
    sort();
    m_current = m_rows.empty() ? -1 : 0;
}

void EmployeeListModel::setOrder(Order order)
{
    m_order = order;
    resort();
}

void EmployeeListModel::setCurrent(int index)
{
    m_current = (index >= 0 && index < int(m_rows.size())) ? index : -1;
}

void EmployeeListModel::sort()
{
    if (m_order == Order::FamilyName)
        FamilyNameOrder::sort(m_rows);
    else
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const EmployeeListRow &a, const EmployeeListRow &b) { return a.code < b.code; });
}

void EmployeeListModel::resort()
{
    const std::optional<int32_t> code = m_current >= 0 ? std::optional<int32_t>(m_rows[size_t(m_current)].code) : std::nullopt;
    sort();
    m_current = -1;
    if (code)
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].code == *code)
                m_current = int(i);
}

int EmployeeListModel::find(const QString &typed) const
{
    if (m_order == Order::FamilyName)
        return FamilyNameOrder::find(m_rows, typed);
    const qlonglong number = std::max<qlonglong>(0, TypedNumber::rounded(typed));
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].code >= number)
            return int(i);
    return -1;
}

std::optional<int32_t> EmployeeListModel::selectedCode()
{
    if (m_current < 0 || m_current >= int(m_rows.size())) {
        m_context.messages.showTimedMessage(NoneSelected);
        return std::nullopt;
    }
    const int32_t code = m_rows[size_t(m_current)].code;
    if (!EmployeeRepository(m_context.data.base()).load(code))
        return std::nullopt;
    return code;
}

bool EmployeeListModel::canCreate()
{
    if (m_context.data.rowCount(QStringLiteral("StaffGroup")) > 0)
        return true;
    m_context.messages.showMessage(NoStaffGroup);
    return false;
}

EmployeeListRow EmployeeListModel::rowFor(int32_t code)
{
    const std::optional<EmployeeRecord> record = EmployeeRepository(m_context.data.base()).load(code);
    if (!record)
        return {};
    return EmployeeRepository::listRow(record->HandyCode, record->Family_Name, record->Name, record->Job_Name,
                                       record->Entry_Date, m_context.state.TodayText);
}

void EmployeeListModel::appendCreated(int32_t code)
{
    m_rows.push_back(rowFor(code));
    m_current = int(m_rows.size()) - 1;
}

void EmployeeListModel::refreshCurrent()
{
    if (m_current >= 0 && m_current < int(m_rows.size()))
        m_rows[size_t(m_current)] = rowFor(m_rows[size_t(m_current)].code);
}

bool EmployeeListModel::deleteSelected()
{
    const std::optional<int32_t> code = selectedCode();
    if (!code)
        return false;
    if (!m_context.messages.askDestructive(DeleteQuestion))
        return false;
    bool inReferenceList = false;
    if (!WriteBoundary(m_context.messages).run([&] { inReferenceList = EmployeeRepository(m_context.data.base()).disable(*code); }))
        return false;
    if (!inReferenceList)
        m_context.messages.showTimedMessage(NotInReferenceList);
    m_rows.erase(m_rows.begin() + m_current);
    m_current = m_rows.empty() ? -1 : std::min<int>(m_current, int(m_rows.size()) - 1);
    resort();
    return true;
}
