/*
 * Keeps two employee lists sorted by the current order. A move appends the row to the target list
 * and re-sorts only that list; the source list stays in order because only an element is erased
 * from it. std::stable_sort keeps rows with equal keys in their earlier order.
 */
#include "reports/PrintPicks.h"

#include <algorithm>

void PrintPicks::reset(std::vector<PrintPick> available)
{
    m_available = std::move(available);
    m_chosen.clear();
    sort(m_available);
}

void PrintPicks::setOrder(Order order)
{
    m_order = order;
    sort(m_available);
    sort(m_chosen);
}

int PrintPicks::move(std::vector<PrintPick> &from, std::vector<PrintPick> &to, int row)
{
    if (row < 0 || row >= int(from.size()))
        return -1;
    to.push_back(std::move(from[size_t(row)]));
    from.erase(from.begin() + row);
    sort(to);
    // From 5 rows, moving row 4 leaves 4 rows and returns min(4, 3) = 3. Moving the only row
    // returns min(0, -1) = -1.
    return std::min(row, int(from.size()) - 1);
}

void PrintPicks::moveAll(std::vector<PrintPick> &from, std::vector<PrintPick> &to)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
    sort(to);
}

void PrintPicks::sort(std::vector<PrintPick> &rows) const
{
    if (m_order == Order::FamilyName)
        std::stable_sort(rows.begin(), rows.end(), [](const PrintPick &a, const PrintPick &b) { return a.sortKey < b.sortKey; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const PrintPick &a, const PrintPick &b) { return a.code < b.code; });
}
