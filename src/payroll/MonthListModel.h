#pragma once

#include "payroll/LastListCorrection.h"
#include "storage/SearchFilter.h"

#include <QStringList>
#include <optional>

// What the last list's correction window does, without its grid: which employees are listed,
// in which order, which one is current, moving between them, and calculate-all over the rows
// shown. Row indexes are 0-based.
class MonthListModel
{
public:
    enum class Order { FamilyName, Code };

    explicit MonthListModel(AppContext context);

    // Opens the last list and lists every row by family name; MonthDays follows its month.
    // False, the clerk told why, when there is no list to correct.
    bool open();
    LastListCorrection &correction() { return m_correction; }
    QString title() const { return m_correction.title(); }
    // Row number, code, family name, name, group, then the list's active columns.
    QStringList headings() const;

    // Lists the rows of the employees a filter selects (empty: all), in the current order.
    void load(const SearchFilter &filter);
    const SearchFilter &filter() const { return m_filter; }
    void setOrder(Order order);
    Order order() const { return m_order; }
    void setMonthDays(int days);

    const std::vector<MonthListRow> &rows() const { return m_rows; }
    int current() const { return m_current; }
    void setCurrent(int index);
    // The first row from the top at or after the typed family name or code; -1 when none.
    int find(const QString &typed) const;

    // The current row's month row; tells "no employee is selected" when there is none.
    std::optional<int64_t> selectedRow();
    // Moves the current row; at either end the clerk is told and nothing moves.
    bool previous();
    bool next();
    // The current row read again after a save.
    void refreshCurrent();

    // Recalculates the listed employees in the order shown, then reads their rows again.
    bool calculateAll(const ListProgress &progress = {});

private:
    void sort();

    AppContext m_context;
    LastListCorrection m_correction;
    std::vector<MonthListRow> m_rows;
    SearchFilter m_filter;
    Order m_order = Order::FamilyName;
    int m_current = -1;
};
