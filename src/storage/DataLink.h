#pragma once

#include "storage/DataPaths.h"
#include "storage/Database.h"

// The program's two lasting connections: the base database and the month-shaped
// MonthList.MDB. Windows open month, group and table files by path as they need them.
class DataLink
{
public:
    explicit DataLink(const DataPaths &paths);

    // Opens and checks both files. Throws StartupError with the clerk's text when the base
    // database is missing, unreadable, not a database or not ours; nothing is written to it.
    void open();
    void close();

    Database &base() { return m_base; }
    Database &monthList() { return m_monthList; }
    const DataPaths &paths() const { return m_paths; }

    // Row count of a base table (the menu guards); the name must be a table of the base schema.
    int64_t rowCount(const QString &table);

private:
    DataPaths m_paths;
    Database m_base;
    Database m_monthList;
};
