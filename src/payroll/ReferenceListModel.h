#pragma once

#include "app/AppContext.h"
#include "family/RegisterList.h"
#include "payroll/MonthListStore.h"
#include "payroll/ReferenceListRow.h"
#include "payroll/ReferenceListStore.h"
#include "storage/SearchFilter.h"

#include <optional>
#include <unordered_map>
#include <vector>

// What the reference list does, without its grid: the enabled reference-list rows read by one
// query, in family-name or code order, and the selected employee. Row indexes are 0-based data
// rows. The values of the active list columns are read for a row when the grid first shows it:
// 100,000 rows of 60 values would take longer to read than the clerk waits for a window.
class ReferenceListModel
{
public:
    using ActiveColumn = MonthListStore::ActiveColumn;

    explicit ReferenceListModel(AppContext context);
    // the grid's columns hold this model
    ReferenceListModel(const ReferenceListModel &) = delete;
    ReferenceListModel &operator=(const ReferenceListModel &) = delete;

    // The enabled rows that satisfy the filter (empty: all), sorted in the chosen order.
    void load(const SearchFilter &filter);
    const SearchFilter &filter() const { return m_filter; }
    const std::vector<ActiveColumn> &activeColumns() const { return m_active; }

    const std::vector<ReferenceListRow> &rows() const { return m_list.rows(); }
    // The employee's values of the active columns, one each in position order (read once, kept
    // until the list is loaded again or the row is read again); empty when the row is gone.
    const std::vector<Amount> &valuesOf(int32_t code) const;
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
    mutable ReferenceListStore m_store;
    std::vector<ActiveColumn> m_active;
    std::vector<int> m_positions;
    RegisterList<ReferenceListRow> m_list;
    SearchFilter m_filter;
    mutable std::unordered_map<int32_t, std::vector<Amount>> m_values;
};
