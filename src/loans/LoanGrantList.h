#pragma once

#include "app/AppContext.h"
#include "family/RegisterList.h"
#include "loans/LoanGrantRow.h"
#include "storage/SearchFilter.h"

#include <optional>

// What the loan and savings list does, without its grid: which grants are listed, in which
// order, which one is current, and the commands on them. Row indexes are 0-based. Columns:
// row number, grant number, family name, name, kind, initial amount, instalment (blank when
// empty), remainder.
class LoanGrantList
{
public:
    explicit LoanGrantList(AppContext context);

    // The rows with the grid's columns, order and search.
    RegisterTable &table() { return m_list; }
    int rowCount() const { return m_list.rowCount(); }
    const LoanGrant &grant(int index) const { return m_list.rows()[size_t(index)].grant; }
    int current() const { return m_list.current(); }

    // Lists the grants of a filter (empty: all) in the current order.
    void load(const SearchFilter &filter);
    // A search narrows the list; new grants and deletion wait until it lists all again.
    bool isNarrowed() const { return !m_filter.isEmpty(); }

    // A type exists; tells the clerk when none does.
    bool canCreate();
    // Lists a new, not yet stored grant of an accepted number last and makes it current.
    LoanGrant appendNew(int32_t number);
    // After the detail window: a saved grant is read back, an unsaved one leaves the list.
    void settleNew(bool saved);
    // The current grant; tells the clerk when no row is chosen.
    std::optional<LoanGrant> selected();
    // Reads the current grant again, after its detail window saved it.
    void refreshCurrent();
    // Asks, then deletes the current grant and frees its slot, in one transaction.
    // True when a row was removed.
    bool deleteSelected();

private:
    AppContext m_context;
    RegisterList<LoanGrantRow> m_list;
    SearchFilter m_filter;
};
