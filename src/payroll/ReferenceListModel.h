#pragma once

#include "app/AppContext.h"
#include "family/RegisterList.h"
#include "payroll/MonthListStore.h"
#include "payroll/ReferenceListRow.h"
#include "storage/SearchFilter.h"

#include <optional>
#include <vector>

// What the reference list does, without its grid: the enabled reference-list rows with the
// value of every active list column, read by one query, in family-name or code order, and the
// selected employee. Row indexes are 0-based data rows.
class ReferenceListModel
{
public:
    using ActiveColumn = MonthListStore::ActiveColumn;

    explicit ReferenceListModel(AppContext context);

    // The enabled rows that satisfy the filter (empty: all), sorted in the chosen order.
    void load(const SearchFilter &filter);
    const SearchFilter &filter() const { return m_filter; }
    const std::vector<ActiveColumn> &activeColumns() const { return m_active; }

    const std::vector<ReferenceListRow> &rows() const { return m_list.rows(); }
    RegisterTable &table() { return m_list; }

    // The selected employee's code; "no employee is selected" when there is none.
    std::optional<int32_t> selectedCode();
    // After the new-code dialog accepted `code`: the new employee is listed last and current.
    void appendCreated(int32_t code);
    // The current row read again (after a detail, a decree or base variables were saved).
    void refreshCurrent();
    void resort() { m_list.resort(); }

private:
    AppContext m_context;
    std::vector<ActiveColumn> m_active;
    std::vector<int> m_positions;
    RegisterList<ReferenceListRow> m_list;
    SearchFilter m_filter;
};
