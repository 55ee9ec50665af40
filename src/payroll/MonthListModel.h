#pragma once

#include "family/RegisterList.h"
#include "payroll/LastListCorrection.h"
#include "storage/SearchFilter.h"

#include <optional>

// What the last list's correction window does, without its grid: which employees are listed,
// in which order, which one is current, moving between them, and calculate-all over the rows
// shown. Row indexes are 0-based. Columns: row number, code, family name, name, group, then
// the list's active columns.
class MonthListModel
{
public:
    explicit MonthListModel(AppContext context);

    // Opens the last list and lists every row by family name; MonthDays follows its month.
    // False, the clerk told why, when there is no list to correct.
    bool open();
    LastListCorrection &correction() { return m_correction; }
    QString title() const { return m_correction.title(); }

    // The rows with the grid's columns, order and search.
    RegisterTable &table() { return m_list; }

    // Lists the rows of the employees a filter selects (empty: all), in the current order.
    void load(const SearchFilter &filter);
    const SearchFilter &filter() const { return m_filter; }
    void setOrder(RegisterOrder order) { m_list.setOrder(order); }
    RegisterOrder order() const { return m_list.order(); }
    void setMonthDays(int days);

    const std::vector<MonthListRow> &rows() const { return m_list.rows(); }
    int current() const { return m_list.current(); }
    void setCurrent(int index) { m_list.setCurrent(index); }
    // The first row from the top at or after the typed family name or code; -1 when none.
    int find(const QString &typed) const { return m_list.find(typed); }

    // The current row's employee code; tells "no employee is selected" when there is none.
    std::optional<int32_t> selectedCode();
    // Moves the current row; at either end the clerk is told and nothing moves.
    bool previous();
    bool next();
    // The current row read again after a save.
    void refreshCurrent();

    // Recalculates the listed employees in the order shown, then reads their rows again.
    bool calculateAll(const Progress &progress = {});

private:
    AppContext m_context;
    LastListCorrection m_correction;
    RegisterList<MonthListRow> m_list;
    SearchFilter m_filter;
};
