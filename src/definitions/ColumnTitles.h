#pragma once

#include "definitions/ColumnKind.h"

#include <QString>
#include <vector>

class Database;

// The base column list as TitleList shows it: one grid row per position of a kind, with the
// code and name of the active columns.
class ColumnTitles
{
public:
    struct GridRow
    {
        int position = 0;
        QString number;   // position counted from the kind's first position, from 1
        QString code;     // empty for an inactive position
        QString name;
    };

    explicit ColumnTitles(Database &base);

    // A kind has room while its last position is inactive, whatever the other positions are.
    bool hasRoom(const ColumnKind &kind);
    std::vector<GridRow> rows(const ColumnKind &kind);
    GridRow row(const ColumnKind &kind, int position);

private:
    Database &m_base;
};
