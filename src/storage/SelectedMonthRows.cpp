#include "storage/SelectedMonthRows.h"

#include "storage/Database.h"
#include "storage/EmployeeSelection.h"
#include "storage/SearchFilter.h"

SelectedMonthRows::SelectedMonthRows(Database &monthFile, const QString &baseDatabase, const QString &select, const SearchFilter &filter)
{
    QString sql = select;
    SqlCondition condition;
    if (!filter.isEmpty()) {
        // the condition names Employee through the base database, attached for this query
        m_base.emplace(monthFile, baseDatabase, QStringLiteral("base"));
        condition = EmployeeSelection::condition(monthFile, filter, QStringLiteral("base"));
        if (!condition.isEmpty())
            sql += QStringLiteral(" WHERE ") + condition.sql;
    }
    // a month file's RefList has no key of its own: its rows stand in the order the list was made
    m_query = monthFile.prepare(sql + QStringLiteral(" ORDER BY rowid"));
    condition.bindTo(m_query);
}
