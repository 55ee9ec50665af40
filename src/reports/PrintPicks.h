#pragma once

#include "common/PersianSortKey.h"

#include <QString>
#include <cstdint>
#include <vector>

// One employee in a printing window's lists: family name, name and employee number.
struct PrintPick
{
    int64_t code = 0;
    QString familyName;   // right-trimmed
    QString name;         // right-trimmed
    PersianSortKey sortKey;
};

// The two employee lists of a printing window, not chosen and chosen, both kept in the chosen
// order (family name in Persian order, or employee number).
class PrintPicks
{
public:
    enum class Order { FamilyName, Code };

    void reset(std::vector<PrintPick> available);
    const std::vector<PrintPick> &available() const { return m_available; }
    const std::vector<PrintPick> &chosen() const { return m_chosen; }

    // Moves one row to the other list; returns the row the cursor of the list it left goes
    // to (the same row while there is one, else the one above; -1 when the list is empty),
    // or -1 and nothing moves when the row does not exist.
    int choose(int row) { return move(m_available, m_chosen, row); }
    int unchoose(int row) { return move(m_chosen, m_available, row); }
    void chooseAll() { moveAll(m_available, m_chosen); }
    void unchooseAll() { moveAll(m_chosen, m_available); }
    void setOrder(Order order);
    Order order() const { return m_order; }

private:
    int move(std::vector<PrintPick> &from, std::vector<PrintPick> &to, int row);
    void moveAll(std::vector<PrintPick> &from, std::vector<PrintPick> &to);
    void sort(std::vector<PrintPick> &rows) const;

    std::vector<PrintPick> m_available;
    std::vector<PrintPick> m_chosen;
    Order m_order = Order::FamilyName;
};
