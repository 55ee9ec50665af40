#pragma once

#include "definitions/ColumnTitleStore.h"
#include "definitions/GroupColumn.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// A staff group's column settings (RefTitles of the group's file), keyed by position
// (AutoCode). The file is either opened on its own (schema "main") or attached to another
// connection under an alias, so that its writes commit with that connection's.
namespace GroupColumnStore {

// Every row in position order.
std::vector<GroupColumn> columns(Database &file);
std::optional<GroupColumn> column(Database &file, int position);
// Writes the calculation settings (State, Formul, Table, CompareTable) of one row.
void writeSettings(Database &file, const GroupColumn &column);
// Assigns a formula (its 1-based place) to one row.
void writeFormul(Database &db, const QString &schema, int position, int formul);
// Copies code and name of these base columns into the rows at their positions and marks them in use.
void copyActiveTitles(Database &file, const std::vector<ColumnTitleStore::Title> &titles);
// Of the rows at positions up to lastOfFirst and from firstOfLast on: gives an active row without
// a way this way, and takes it from an inactive row that has it.
void keepFixedWay(Database &file, int lastOfFirst, int firstOfLast, const QString &way);

} // namespace GroupColumnStore
