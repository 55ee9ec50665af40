#pragma once

#include "payroll/ListEntry.h"
#include "storage/Database.h"

#include <functional>
#include <optional>

class DataLink;
class DataPaths;
class RefListRow;

// The month file of a list (DATA/LISTS/{year}_{month}.MDB) and the last list: the one way
// creation, correction, deletion, reports, payslips and transfer files find and open them.
class MonthFile
{
public:
    static QString path(const DataPaths &paths, const ListEntry &list);
    // Throws StorageError when the file is missing (opening it would create an empty one)
    // or cannot be opened.
    static Database open(const DataPaths &paths, const ListEntry &list, Database::Mode mode = Database::Mode::ReadWrite);

    // The list named by the last History row, opened; empty when there is no list.
    // Throws StorageError when its file is missing or cannot be opened.
    static std::optional<MonthFile> openLast(DataLink &data, Database::Mode mode = Database::Mode::ReadWrite);

    const ListEntry &list() const { return m_list; }
    Database &file() { return m_file; }

    // Every row of a month file's RefList in table order.
    static int64_t rowCount(Database &file);
    static void forEachRow(Database &file, const std::function<void(const RefListRow &)> &visit);

private:
    MonthFile(const ListEntry &list, Database file) : m_list(list), m_file(std::move(file)) {}

    ListEntry m_list;
    Database m_file;
};
