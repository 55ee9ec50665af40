#pragma once

#include "family/CodeFamilyList.h"
#include "family/CodeTableStore.h"
#include "storage/Database.h"

#include <memory>

class DataPaths;
class Messages;

// The rows of one lookup table, kept in its own file in order of entry: the list TableDtlInfo
// shows and the new rows it adds.
class LookupTableRows
{
public:
    LookupTableRows(const DataPaths &paths, int code, Messages &messages);

    // False when the table's file cannot be opened; the clerk was told.
    bool isOpen() const { return m_file.isOpen(); }
    Database &file() { return m_file; }
    CodeFamilyList &list() { return *m_list; }
    // A new last row with base and function value 1; its row number.
    std::optional<int64_t> addRow();

private:
    Messages &m_messages;
    Database m_file;
    std::unique_ptr<CodeTableStore> m_rows;
    std::unique_ptr<CodeFamilyList> m_list;
};
