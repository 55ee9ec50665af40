#pragma once

struct sqlite3;

// The SQL collation PERSIAN: Persian alphabetical order, the same comparison as every sorted
// list of the program, for ORDER BY name COLLATE PERSIAN. Every Database connection has it.
namespace PersianCollation {

inline constexpr const char *Name = "PERSIAN";

// False when SQLite refused it.
bool registerOn(sqlite3 *db);

} // namespace PersianCollation
