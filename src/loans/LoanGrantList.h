#pragma once

#include "app/AppContext.h"
#include "loans/LoanGrantRow.h"
#include "storage/SearchFilter.h"

#include <QStringList>
#include <optional>
#include <vector>

// What the loan and savings list does, without its grid: which grants are listed, in which
// order, which one is current, and the commands on them. Row indexes are 0-based.
class LoanGrantList
{
public:
    enum class Order { FamilyName, Number };
    static constexpr int ColumnCount = 8;

    explicit LoanGrantList(AppContext context);

    static QStringList headings();
    // Columns: row number, grant number, family name, name, kind, initial amount, instalment
    // (blank when empty), remainder.
    QString cell(int index, int column) const;

    // Lists the grants of a filter (empty: all) in the current order.
    void load(const SearchFilter &filter);
    // A search narrows the list; new grants and deletion wait until it lists all again.
    bool isNarrowed() const { return !m_filter.isEmpty(); }
    void setOrder(Order order);
    Order order() const { return m_order; }

    int rowCount() const { return int(m_rows.size()); }
    const LoanGrant &grant(int index) const { return m_rows[size_t(index)].grant; }
    int current() const { return m_current; }
    void setCurrent(int index);
    // The first row from the top at or after the typed text: family name (Persian order) or
    // grant number. -1 when there is none.
    int find(const QString &typed) const;

    // A type exists; tells the clerk when none does.
    bool canCreate();
    // Lists a new, not yet stored grant of an accepted number last and makes it current.
    const LoanGrant &appendNew(int32_t number);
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
    void sort();
    LoanGrantRow rowOf(const LoanGrant &grant) const;

    AppContext m_context;
    std::vector<LoanGrantRow> m_rows;
    SearchFilter m_filter;
    Order m_order = Order::FamilyName;
    int m_current = -1;
};
