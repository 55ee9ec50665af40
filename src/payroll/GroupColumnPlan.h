#pragma once

#include "definitions/GroupColumn.h"

#include <QString>
#include <vector>

// What one staff group computes, read once from its file for a whole run: its active columns
// in position order with their kind. The file's i-th row describes column position i.
class GroupColumnPlan
{
public:
    enum class Kind { DecreeConstant, TableComparison, Formula, Unchanged };
    struct Column
    {
        int position = 0;
        Kind kind = Kind::Unchanged;
        GroupColumn settings;
    };

    // Throws StorageError when the file is missing or cannot be read.
    static GroupColumnPlan load(const QString &groupFile);
    static Kind kindOf(const QString &state);

    const std::vector<Column> &columns() const { return m_columns; }

private:
    std::vector<Column> m_columns;
};
