/*
 * Keeps the keys and rendered cells of the whole table in two parallel vectors filled by reload in
 * the store's row-key order, so grid row i shows m_cells[i] and stands for m_keys[i]. cells, keyAt
 * and refresh index these vectors, so a grid row outside 0..rowCount()-1, such as the trailing
 * blank row, yields nothing.
 */
#include "family/CodeFamilyList.h"

#include "app/Messages.h"

CodeFamilyList::CodeFamilyList(const CodeFamilyMember &member, CodeTableStore &rows, Messages &messages)
    : m_member(member)
    , m_rows(rows)
    , m_messages(messages)
{
}

QStringList CodeFamilyList::headers() const
{
    QStringList all{m_member.list.rowNumberHeader};
    for (const CodeFamilyColumn &column : m_member.list.columns)
        all << column.header;
    return all;
}

QStringList CodeFamilyList::fieldNames() const
{
    QStringList fields;
    for (const CodeFamilyColumn &column : m_member.list.columns)
        fields << column.field;
    return fields;
}

QStringList CodeFamilyList::render(int gridRow, const std::vector<QVariant> &values) const
{
    // The first cell is the one-based row number, so grid row 0 shows 1; a column with no value
    // gets its display of an invalid QVariant, an empty text.
    QStringList cells{QString::number(gridRow + 1)};
    for (size_t i = 0; i < m_member.list.columns.size(); ++i)
        cells << m_member.list.columns[i].display(i < values.size() ? values[i] : QVariant());
    return cells;
}

void CodeFamilyList::reload()
{
    m_keys.clear();
    m_cells.clear();
    for (const CodeTableStore::Row &row : m_rows.rows(fieldNames())) {
        // render runs before the push_back, so m_keys.size() is still this row's grid index.
        m_cells.push_back(render(int(m_keys.size()), row.values));
        m_keys.push_back(row.key);
    }
}

QStringList CodeFamilyList::cells(int gridRow) const
{
    if (gridRow < 0 || gridRow >= rowCount())
        return {};
    return m_cells[size_t(gridRow)];
}

std::optional<int64_t> CodeFamilyList::keyAt(int gridRow) const
{
    if (gridRow < 0 || gridRow >= rowCount())
        return std::nullopt;
    return m_keys[size_t(gridRow)];
}

// A linear search; -1 when the key is not shown, which refresh treats as nothing to do.
int CodeFamilyList::gridRowOf(int64_t key) const
{
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key)
            return int(i);
    return -1;
}

std::optional<int64_t> CodeFamilyList::chooseForCorrection(int gridRow)
{
    const std::optional<int64_t> key = keyAt(gridRow);
    if (!key)
        m_messages.showTimedMessage(m_member.list.noneSelectedText);
    return key;
}

void CodeFamilyList::refresh(int64_t key)
{
    const int gridRow = gridRowOf(key);
    if (gridRow >= 0)
        m_cells[size_t(gridRow)] = render(gridRow, m_rows.read(key, fieldNames()));
}
