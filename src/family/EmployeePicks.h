#pragma once

#include "family/EmployeePick.h"

#include <QList>
#include <vector>

// The two employee lists of the printing and transfer windows, not chosen and chosen, both
// kept in the chosen order (family name in Persian order, or employee number).
class EmployeePicks
{
public:
    enum class Order { FamilyName, Code };

    void reset(std::vector<EmployeePick> available);
    const std::vector<EmployeePick> &available() const { return m_available; }
    const std::vector<EmployeePick> &chosen() const { return m_chosen; }

    // Moves one row to the other list; returns the row the cursor of the list it left goes
    // to (the same row while there is one, else the one above; -1 when the list is empty),
    // or -1 and nothing moves when the row does not exist.
    int choose(int row) { return move(m_available, m_chosen, row); }
    int unchoose(int row) { return move(m_chosen, m_available, row); }
    void chooseAll() { moveAll(m_available, m_chosen); }
    void unchooseAll() { moveAll(m_chosen, m_available); }
    // Chooses the employees of these numbers, or everyone when none is given; returns the
    // numbers, in the order given, that are not in the not-chosen list.
    QList<uint32_t> chooseNumbers(const QList<uint32_t> &given);
    void setOrder(Order order);
    Order order() const { return m_order; }

private:
    int move(std::vector<EmployeePick> &from, std::vector<EmployeePick> &to, int row);
    void moveAll(std::vector<EmployeePick> &from, std::vector<EmployeePick> &to);
    void sort(std::vector<EmployeePick> &rows) const;

    std::vector<EmployeePick> m_available;
    std::vector<EmployeePick> m_chosen;
    Order m_order = Order::FamilyName;
};
