#pragma once

#include "payroll/ListEntry.h"
#include "storage/Database.h"

#include <optional>

class DataLink;
class DataPaths;

// The month file of a list (DATA/LISTS/{year}_{month}.MDB) and the last list: the one way
// creation, correction, deletion, reports, payslips and transfer files find and open them.
class MonthFile
{
public:
    static QString path(const DataPaths &paths, const ListEntry &list);
    // Throws StorageError when the file is missing (opening it would create an empty one)
    // or cannot be opened.
    static Database open(const DataPaths &paths, const ListEntry &list, Database::Mode mode = Database::Mode::ReadWrite);
    // Any month file by its path, checked by its table version as the base is: a newer one is
    // refused (StorageError with the clerk's text) and left untouched, an older one is brought
    // up to date after a copy of it (*.before-upgrade-from-N). Throws StorageError when missing.
    static Database openFile(const QString &path, Database::Mode mode = Database::Mode::ReadWrite);

    // The list named by the last History row, opened; empty when there is no list.
    // Throws StorageError when its file is missing or cannot be opened.
    static std::optional<MonthFile> openLast(DataLink &data, Database::Mode mode = Database::Mode::ReadWrite);

    const ListEntry &list() const { return m_list; }
    Database &file() { return m_file; }

private:
    MonthFile(const ListEntry &list, Database file) : m_list(list), m_file(std::move(file)) {}

    ListEntry m_list;
    Database m_file;
};
