/*
 * Loads History's Year and Month pairs once, in rowid order, when constructed; years and months
 * then answer from that copy alone.
 */
#include "backup/ListHistory.h"

#include "storage/Database.h"

ListHistory::ListHistory(Database &base)
{
    Statement rows = base.prepare(QStringLiteral("SELECT Year, Month FROM History ORDER BY rowid"));
    while (rows.step())
        m_lists.append({int(rows.int64(0)), int(rows.int64(1))});
}

QList<int> ListHistory::years() const
{
    QList<int> years;
    // Only adjacent repeats collapse: rows for 2023, 2024, then 2023 again give years 2023, 2024,
    // 2023.
    for (const auto &list : m_lists)
        if (years.isEmpty() || years.last() != list.first)
            years.append(list.first);
    return years;
}

QList<int> ListHistory::months(int year) const
{
    QList<int> months;
    for (const auto &list : m_lists)
        if (list.first == year)
            months.append(list.second);
    return months;
}
