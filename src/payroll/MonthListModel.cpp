#include "payroll/MonthListModel.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/PersianOrder.h"
#include "common/TypedNumber.h"
#include "payroll/MonthDays.h"
#include "payroll/PayrollTexts.h"

#include <algorithm>

MonthListModel::MonthListModel(AppContext context)
    : m_context(context), m_correction(context)
{
}

bool MonthListModel::open()
{
    if (!m_correction.open())
        return false;
    m_context.state.MonthDays = MonthDays::of(m_correction.list().Month);
    m_order = Order::FamilyName;
    load(SearchFilter());
    return true;
}

QStringList MonthListModel::headings() const
{
    QStringList headings{QStringLiteral("رديف"), QStringLiteral("كد كارمند"), QStringLiteral("نام خانوادگي"),
                         QStringLiteral("نام"), QStringLiteral("گروه")};
    return headings + m_correction.activeNames();
}

void MonthListModel::load(const SearchFilter &filter)
{
    m_rows = m_correction.rows(filter);
    m_filter = filter;
    sort();
    m_current = m_rows.empty() ? -1 : 0;
}

void MonthListModel::sort()
{
    if (m_order == Order::FamilyName)
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const MonthListRow &a, const MonthListRow &b) { return a.sortKey < b.sortKey; });
    else
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const MonthListRow &a, const MonthListRow &b) { return a.code < b.code; });
}

void MonthListModel::setOrder(Order order)
{
    const int64_t currentRow = m_current >= 0 ? m_rows[size_t(m_current)].rowId : 0;
    m_order = order;
    sort();
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const MonthListRow &row) { return row.rowId == currentRow; });
    m_current = found == m_rows.end() ? (m_rows.empty() ? -1 : 0) : int(found - m_rows.begin());
}

void MonthListModel::setMonthDays(int days)
{
    m_context.state.MonthDays = int16_t(days);
}

void MonthListModel::setCurrent(int index)
{
    m_current = (index >= 0 && index < int(m_rows.size())) ? index : -1;
}

int MonthListModel::find(const QString &typed) const
{
    if (m_order == Order::FamilyName)
        return PersianOrder::firstAtOrAfter(m_rows, typed, [](const MonthListRow &row) -> const PersianSortKey & { return row.sortKey; });
    const qlonglong number = std::max<qlonglong>(0, TypedNumber::rounded(typed));
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const MonthListRow &row) { return row.code >= number; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

std::optional<int64_t> MonthListModel::selectedRow()
{
    if (m_current < 0) {
        m_context.messages.showMessage(PayrollTexts::NoneSelected());
        return std::nullopt;
    }
    return m_rows[size_t(m_current)].rowId;
}

bool MonthListModel::previous()
{
    if (m_current <= 0) {
        m_context.messages.showMessage(PayrollTexts::FirstEmployee());
        return false;
    }
    --m_current;
    return true;
}

bool MonthListModel::next()
{
    if (m_current < 0 || m_current + 1 >= int(m_rows.size())) {
        m_context.messages.showMessage(PayrollTexts::LastEmployee());
        return false;
    }
    ++m_current;
    return true;
}

void MonthListModel::refreshCurrent()
{
    if (m_current < 0)
        return;
    if (std::optional<MonthListRow> row = m_correction.row(m_rows[size_t(m_current)].rowId))
        m_rows[size_t(m_current)] = std::move(*row);
}

bool MonthListModel::calculateAll(const ListProgress &progress)
{
    std::vector<int64_t> rowIds;
    rowIds.reserve(m_rows.size());
    for (const MonthListRow &row : m_rows)
        rowIds.push_back(row.rowId);
    if (!m_correction.calculateAll(rowIds, progress))
        return false;
    load(m_filter); // the first row is current again
    return true;
}
