#pragma once

#include "family/CodeFamilyMember.h"
#include "family/CodeTableStore.h"

#include <QStringList>
#include <optional>
#include <vector>

class Messages;

// What a list window of the family shows and which row a grid row stands for: one grid row
// per stored row in table order (row number first), then one blank row.
class CodeFamilyList
{
public:
    CodeFamilyList(const CodeFamilyMember &member, CodeTableStore &rows, Messages &messages);

    QStringList headers() const;
    // Re-reads the table; the grid shows rowCount() data rows and the blank row after them.
    void reload();
    int rowCount() const { return int(m_keys.size()); }
    QStringList cells(int gridRow) const;
    // The stored row behind a grid row; empty for the blank row and outside the grid.
    std::optional<int64_t> keyAt(int gridRow) const;
    int gridRowOf(int64_t key) const;
    // The row to open for correction, or the member's none-selected message and nothing.
    std::optional<int64_t> chooseForCorrection(int gridRow);
    // Re-reads one row, as after its detail window saved it.
    void refresh(int64_t key);

private:
    QStringList fieldNames() const;
    QStringList render(int gridRow, const std::vector<QVariant> &values) const;

    const CodeFamilyMember &m_member;
    CodeTableStore &m_rows;
    Messages &m_messages;
    std::vector<int64_t> m_keys;
    std::vector<QStringList> m_cells;
};
