#pragma once

#include <QString>
#include <functional>

class Database;

// The database whose RefTitles name the columns of a print: the month file the printing
// window read last, or the current list when a period found no month file at all.
namespace PrintTitles {
// Throws StorageError when the month file cannot be opened.
void use(Database &base, const QString &monthFile, const std::function<void(Database &titles)> &use);
} // namespace PrintTitles
