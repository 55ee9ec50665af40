#pragma once

class Database;

namespace IntegrityCheck {

// Whether SQLite finds the file's pages and indexes sound; a file it cannot read at all
// throws StorageError, so the caller can name that cause.
bool passes(Database &db);

} // namespace IntegrityCheck
