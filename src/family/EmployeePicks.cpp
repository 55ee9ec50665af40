/*
 * Keeps the not-chosen and chosen employee lists. Every move appends to the destination and stably
 * re-sorts it in the current order; removing a row leaves the source sorted without another sort.
 * reset also empties the chosen list.
 */
#include "family/EmployeePicks.h"

#include <QSet>
#include <algorithm>

void EmployeePicks::reset(std::vector<EmployeePick> available)
{
    m_available = std::move(available);
    m_chosen.clear();
    sort(m_available);
}

QList<uint32_t> EmployeePicks::chooseNumbers(const QList<uint32_t> &given)
{
    if (given.isEmpty()) {
        chooseAll();
        return {};
    }
    // Given 7, 3, 9 with 3 and 7 not chosen, both move across and the result is 9. A number given
    // twice is reported at most once, because the set holds it only once.
    QSet<uint32_t> missing(given.begin(), given.end());
    // from the bottom, so the rows still to be looked at keep their places
    for (int i = int(m_available.size()) - 1; i >= 0; --i)
        if (missing.remove(uint32_t(m_available[size_t(i)].code)))
            choose(i);
    QList<uint32_t> notListed;
    for (uint32_t number : given)
        if (missing.remove(number))
            notListed << number;
    return notListed;
}

void EmployeePicks::setOrder(Order order)
{
    m_order = order;
    sort(m_available);
    sort(m_chosen);
}

int EmployeePicks::move(std::vector<EmployeePick> &from, std::vector<EmployeePick> &to, int row)
{
    if (row < 0 || row >= int(from.size()))
        return -1;
    to.push_back(std::move(from[size_t(row)]));
    from.erase(from.begin() + row);
    sort(to);
    // With three rows and row 2 moved, two rows remain and the cursor goes to row 1; a list that
    // becomes empty gives -1.
    return std::min(row, int(from.size()) - 1);
}

void EmployeePicks::moveAll(std::vector<EmployeePick> &from, std::vector<EmployeePick> &to)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
    sort(to);
}

void EmployeePicks::sort(std::vector<EmployeePick> &rows) const
{
    if (m_order == Order::FamilyName)
        std::stable_sort(rows.begin(), rows.end(), [](const EmployeePick &a, const EmployeePick &b) { return a.sortKey < b.sortKey; });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const EmployeePick &a, const EmployeePick &b) { return a.code < b.code; });
}
