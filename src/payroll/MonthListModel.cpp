/*
 * Gives the correction window its rows, its current row and its moves, all on top of
 * LastListCorrection. open must succeed first, because the grid's columns come from the
 * correction's active names. Every load replaces the RegisterList rows and remembers the filter.
 * calculateAll uses that filter to list the same employees again once their rows are recalculated,
 * and refreshCurrent re-reads one row after a save.
 */
#include "payroll/MonthListModel.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/Numbers.h"
#include "payroll/PayrollTexts.h"

namespace {

constexpr int ValueWidth = 110;

// Five fixed columns come first, then one column for each active name. Column i shows value i of a
// row, or a blank when the row has fewer values. For example, with three active names and a row
// holding two values, the third column is blank.
std::vector<RegisterColumn<MonthListRow>> gridColumns(const QStringList &activeNames)
{
    using Column = RegisterColumn<MonthListRow>;
    std::vector<Column> columns{
        Column::rowNumber(QStringLiteral("رديف"), 50),
        {QStringLiteral("كد كارمند"), [](const MonthListRow &row, int) { return QString::number(row.code); }, true, 80},
        {QStringLiteral("نام خانوادگي"), [](const MonthListRow &row, int) { return row.familyName; }, false, 150},
        {QStringLiteral("نام"), [](const MonthListRow &row, int) { return row.name; }, false, 110},
        {QStringLiteral("گروه"), [](const MonthListRow &row, int) { return QString::number(row.group); }, true, 50},
    };
    for (qsizetype i = 0; i < activeNames.size(); ++i)
        columns.push_back({activeNames[i],
                           [i](const MonthListRow &row, int) {
                               return size_t(i) < row.values.size() ? Numbers::FormatAmount(row.values[size_t(i)]) : QString();
                           },
                           true, ValueWidth});
    return columns;
}

} // namespace

MonthListModel::MonthListModel(AppContext context)
    : m_context(context), m_correction(context)
{
}

bool MonthListModel::open()
{
    if (!m_correction.open())
        return false;
    m_list.setColumns(gridColumns(m_correction.activeNames()));
    m_list.setOrder(RegisterOrder::Text);
    load(SearchFilter());
    return true;
}

void MonthListModel::load(const SearchFilter &filter)
{
    m_list.replace(m_correction.rows(filter));
    m_filter = filter;
}

void MonthListModel::setMonthDays(int days)
{
    m_context.state.MonthDays = int16_t(days);
}

std::optional<int32_t> MonthListModel::selectedCode()
{
    const MonthListRow *row = m_list.currentRow();
    if (!row) {
        m_context.messages.showMessage(PayrollTexts::NoneSelected());
        return std::nullopt;
    }
    return row->code;
}

// current() is -1 when there is no row and 0 on the first row, so both cases are refused by the
// same check.
bool MonthListModel::previous()
{
    if (current() <= 0) {
        m_context.messages.showMessage(PayrollTexts::FirstEmployee());
        return false;
    }
    m_list.setCurrent(current() - 1);
    return true;
}

bool MonthListModel::next()
{
    // With 5 rows and current 4, 4 + 1 >= 5, so the move is refused. A current of -1 is refused as
    // well.
    if (current() < 0 || current() + 1 >= m_list.rowCount()) {
        m_context.messages.showMessage(PayrollTexts::LastEmployee());
        return false;
    }
    m_list.setCurrent(current() + 1);
    return true;
}

void MonthListModel::refreshCurrent()
{
    const MonthListRow *current = m_list.currentRow();
    if (!current)
        return;
    // The row is found again by its code. When the correction returns none, the shown row stays as
    // it was.
    if (std::optional<MonthListRow> row = m_correction.row(current->code))
        m_list.replaceCurrent(std::move(*row));
}

bool MonthListModel::calculateAll(const Progress &progress)
{
    // The codes are copied before the calculation because load afterwards replaces rows(). The
    // copy keeps the order shown and only the employees the filter lists.
    std::vector<int32_t> codes;
    codes.reserve(rows().size());
    for (const MonthListRow &row : rows())
        codes.push_back(row.code);
    if (!m_correction.calculateAll(codes, progress))
        return false;
    load(m_filter); // the first row is current again
    return true;
}
