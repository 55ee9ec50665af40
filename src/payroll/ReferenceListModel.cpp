/*
 * Backs the reference-list grid: load takes the rows from the store's enabledRows for a filter,
 * while the values of the active columns are read per employee only when a cell asks for them.
 * Those values stay cached in m_values until the next load, or until refreshCurrent drops the
 * current row's entry. The value columns capture the model by reference, so the model must outlive
 * its list.
 */
#include "payroll/ReferenceListModel.h"

#include "app/Messages.h"
#include "common/Numbers.h"
#include "storage/DataLink.h"

namespace {

const QString NoneSelected = QStringLiteral("هيچ كارمندي انتخاب نشده است");
constexpr int ValueWidth = 110;

std::vector<RegisterColumn<ReferenceListRow>> gridColumns(const std::vector<ReferenceListModel::ActiveColumn> &active,
                                                         const ReferenceListModel &model)
{
    using Column = RegisterColumn<ReferenceListRow>;
    std::vector<Column> columns{
        Column::rowNumber(QStringLiteral("رديف"), 50),
        {QStringLiteral("كد كارمند"), [](const ReferenceListRow &row, int) { return QString::number(row.code); }, true, 90},
        {QStringLiteral("نام خانوادگي"), [](const ReferenceListRow &row, int) { return row.familyName; }, false, 150},
        {QStringLiteral("نام"), [](const ReferenceListRow &row, int) { return row.name; }, false, 110},
        {QStringLiteral("كد گروه"), [](const ReferenceListRow &row, int) { return QString::number(row.staffCode); }, true, ValueWidth},
    };
    // Each value column captures its index into the active columns; an index past the employee's
    // values shows empty, as for an employee the store returns no values for.
    for (size_t i = 0; i < active.size(); ++i)
        columns.push_back({active[i].name,
                           [i, &model](const ReferenceListRow &row, int) {
                               const std::vector<Amount> &values = model.valuesOf(row.code);
                               return i < values.size() ? Numbers::FormatAmount(values[i]) : QString();
                           },
                           true, ValueWidth});
    return columns;
}

} // namespace

ReferenceListModel::ReferenceListModel(AppContext context)
    : m_context(context), m_store(context.data.base()), m_active(m_store.activeColumns()), m_list(gridColumns(m_active, *this))
{
    for (const ActiveColumn &column : m_active)
        m_positions.push_back(column.position);
}

void ReferenceListModel::load(const SearchFilter &filter)
{
    // Cached values are dropped so the cells read them again after the load.
    m_values.clear();
    m_list.replace(m_store.enabledRows(filter));
    m_filter = filter;
}

const std::vector<Amount> &ReferenceListModel::valuesOf(int32_t code) const
{
    auto known = m_values.find(code);
    if (known == m_values.end()) {
        std::optional<std::vector<Amount>> read = m_store.values(code, m_positions);
        // A code with no stored values caches an empty vector, so it is not read again until the
        // cache is cleared.
        known = m_values.emplace(code, read ? std::move(*read) : std::vector<Amount>()).first;
    }
    return known->second;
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
    // A code the store cannot find adds nothing to the grid.
    if (std::optional<ReferenceListRow> found = m_store.listRow(code))
        m_list.append(std::move(*found));
}

void ReferenceListModel::refreshCurrent()
{
    const ReferenceListRow *row = m_list.currentRow();
    if (!row)
        return;
    // Only the current row's values are dropped; if listRow finds nothing the row stays, but its
    // values are read again.
    m_values.erase(row->code);
    if (std::optional<ReferenceListRow> found = m_store.listRow(row->code))
        m_list.replaceCurrent(std::move(*found));
}
