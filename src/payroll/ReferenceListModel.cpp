#include "payroll/ReferenceListModel.h"

#include "app/Messages.h"
#include "common/Numbers.h"
#include "payroll/ReferenceListStore.h"
#include "storage/DataLink.h"

namespace {

const QString NoneSelected = QStringLiteral("هيچ كارمندي انتخاب نشده است");
constexpr int ValueWidth = 110;

std::vector<RegisterColumn<ReferenceListRow>> gridColumns(const std::vector<ReferenceListModel::ActiveColumn> &active)
{
    using Column = RegisterColumn<ReferenceListRow>;
    std::vector<Column> columns{
        Column::rowNumber(QStringLiteral("رديف"), 50),
        {QStringLiteral("كد كارمند"), [](const ReferenceListRow &row, int) { return QString::number(row.code); }, true, 90},
        {QStringLiteral("نام خانوادگي"), [](const ReferenceListRow &row, int) { return row.familyName; }, false, 150},
        {QStringLiteral("نام"), [](const ReferenceListRow &row, int) { return row.name; }, false, 110},
        {QStringLiteral("كد گروه"), [](const ReferenceListRow &row, int) { return QString::number(row.staffCode); }, true, ValueWidth},
    };
    for (size_t i = 0; i < active.size(); ++i)
        columns.push_back({active[i].name,
                           [i](const ReferenceListRow &row, int) { return Numbers::FormatAmount(row.values[i]); }, true, ValueWidth});
    return columns;
}

} // namespace

ReferenceListModel::ReferenceListModel(AppContext context)
    : m_context(context), m_active(ReferenceListStore(context.data.base()).activeColumns()), m_list(gridColumns(m_active))
{
    for (const ActiveColumn &column : m_active)
        m_positions.push_back(column.position);
}

void ReferenceListModel::load(const SearchFilter &filter)
{
    m_list.replace(ReferenceListStore(m_context.data.base()).enabledRows(m_positions, filter));
    m_filter = filter;
}

std::optional<int32_t> ReferenceListModel::selectedCode()
{
    const ReferenceListRow *row = m_list.currentRow();
    if (!row) {
        m_context.messages.showTimedMessage(NoneSelected);
        return std::nullopt;
    }
    return row->code;
}

void ReferenceListModel::appendCreated(int32_t code)
{
    if (std::optional<ReferenceListRow> found = ReferenceListStore(m_context.data.base()).listRow(m_positions, code))
        m_list.append(std::move(*found));
}

void ReferenceListModel::refreshCurrent()
{
    const ReferenceListRow *row = m_list.currentRow();
    if (!row)
        return;
    if (std::optional<ReferenceListRow> found = ReferenceListStore(m_context.data.base()).listRow(m_positions, row->code))
        m_list.replaceCurrent(std::move(*found));
}
