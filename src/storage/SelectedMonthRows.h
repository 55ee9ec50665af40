#pragma once

#include "storage/AttachedFile.h"
#include "storage/Statement.h"

#include <QString>
#include <optional>

class Database;
class SearchFilter;

// A query over a month file's RefList narrowed to the employees a register filter selects:
// the base database is attached while the query lives, the condition bound, rows in table order.
class SelectedMonthRows
{
public:
    // select: "SELECT … FROM RefList" without WHERE or ORDER BY.
    SelectedMonthRows(Database &monthFile, const QString &baseDatabase, const QString &select, const SearchFilter &filter);

    Statement &query() { return m_query; }

private:
    std::optional<AttachedFile> m_base;
    Statement m_query;
};
