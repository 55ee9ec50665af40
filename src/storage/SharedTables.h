#pragma once

#include "storage/TableSchema.h"

// Table shapes that live in more than one kind of database file.
namespace SharedTables {

// The reference-list row: AutoCode, identity, C1..C200, Remain0..6, Grant0..6, Enabled (220 fields).
TableDef refList();
// The column list: AutoCode (position), HandyCode, Name, Activity.
TableDef refTitles(const QString &tableName = QStringLiteral("RefTitles"));
// A staff group's column settings: the column list followed by State, Formul, Table, CompareTable.
TableDef groupRefTitles(const QString &tableName = QStringLiteral("RefTitles"));
// The rows of one lookup table.
TableDef bodyTable(const QString &tableName = QStringLiteral("Body_Table"));

} // namespace SharedTables
