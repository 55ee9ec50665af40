#pragma once

#include "family/RegisterList.h"
#include "personnel/EmployeeListRow.h"
#include "storage/SearchFilter.h"
#include "app/AppContext.h"

#include <optional>
#include <vector>

// What the employee list does, without its grid: which employees are listed, in which order,
// which one is current, and the commands that act on it. Row indexes are 0-based data rows
// (grid row = index + 1).
class EmployeeListModel
{
public:
    enum class Order { FamilyName, Code };

    explicit EmployeeListModel(AppContext context);

    // Lists every enabled employee, ordered by family name.
    void open();
    // Lists the enabled employees of a search filter (empty: all), keeping the order.
    void load(const SearchFilter &filter);
    // The filter of the listed rows; empty when every enabled employee is listed.
    const SearchFilter &filter() const { return m_filter; }
    void setOrder(Order order);
    Order order() const { return m_list.order() == RegisterOrder::Text ? Order::FamilyName : Order::Code; }

    const std::vector<EmployeeListRow> &rows() const { return m_list.rows(); }
    int current() const { return m_list.current(); }
    void setCurrent(int index) { m_list.setCurrent(index); }
    // The rows with the grid's columns.
    RegisterTable &table() { return m_list; }

    // The first row from the top at or after the typed text: family name (in Persian
    // alphabetical order) or code (the typed number's leading digits). -1 when there is none.
    int find(const QString &typed) const;

    // The selected employee's code; shows "no employee is selected" when there is none.
    std::optional<int32_t> selectedCode();
    // A staff group exists; shows the missing-group message when not.
    bool canCreate();
    // After the new-code dialog accepted `code`: the new employee is listed last and current.
    void appendCreated(int32_t code);
    // After the detail window saved: the current row shows the stored employee.
    void refreshCurrent();
    // Re-sorts and keeps the current employee current (after a new employee).
    void resort();
    // Asks, then deletes the selected employee in both tables and removes its row.
    // True when a row was removed; false also when the database refused (the clerk was told).
    bool deleteSelected();

private:
    EmployeeListRow rowFor(int32_t code);

    AppContext m_context;
    RegisterList<EmployeeListRow> m_list;
    SearchFilter m_filter;
};
