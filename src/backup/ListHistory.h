#pragma once

#include <QList>

class Database;

// The years and months of the monthly lists, from History in stored order.
class ListHistory
{
public:
    explicit ListHistory(Database &base);

    // Each year once, where it first follows a different year.
    QList<int> years() const;
    QList<int> months(int year) const;

private:
    QList<QPair<int, int>> m_lists;
};
