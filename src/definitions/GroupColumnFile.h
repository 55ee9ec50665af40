#pragma once

#include "definitions/GroupColumn.h"
#include "storage/Database.h"

#include <vector>

// A staff group's file of column settings (DATA/GROUPS/{code}.MDB), opened by path.
class GroupColumnFile
{
public:
    // Throws StorageError when the file is missing or cannot be opened.
    explicit GroupColumnFile(const QString &path);

    // Every row in position order.
    std::vector<GroupColumn> columns();
    std::optional<GroupColumn> column(int position);
    // Writes the calculation settings (State, Formul, Table, CompareTable) of one row.
    void writeSettings(const GroupColumn &column);
    // Assigns a formula to one row through a connection to which the file is attached as
    // schema, so that the assignment commits with that connection's other writes.
    static void writeFormul(Database &db, const QString &schema, int position, int formul);
    const QString &path() const { return m_db.path(); }
    // Positions 1..5 and 191..200 can only be monthly variables.
    static constexpr int LastFixedFirstPosition = 5;
    static constexpr int FirstFixedLastPosition = 191;
    static bool onlyMonthly(int position) { return position <= LastFixedFirstPosition || position >= FirstFixedLastPosition; }

    // Copies HandyCode, Name and Activity of every active base column into the group's rows;
    // rows of inactive base columns keep what they had. An active row that can only be a
    // monthly variable and has no way gets that way; an inactive one loses it.
    void syncWithBase(Database &base);

private:
    Database m_db;
};
