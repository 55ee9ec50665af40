/*
 * Turns RefTitles rows into the rows TitleList shows for one column kind, and answers whether a
 * kind has room. Each row carries its position and a number counted from the kind's first
 * position. Only active positions also carry a code and a right-trimmed name.
 */
#include "definitions/ColumnTitles.h"

#include "common/PersianText.h"
#include "definitions/ColumnTitleStore.h"

namespace {

ColumnTitles::GridRow gridRow(const ColumnKind &kind, const ColumnTitleStore::Title &title)
{
    ColumnTitles::GridRow row;
    row.position = title.position;
    // The number restarts at 1 within each kind, so deduction position 103 shows as 3.
    row.number = QString::number(row.position - kind.first + 1);
    // Inactive positions keep an empty code and name, so their grid cells stay blank.
    if (title.active) {
        row.code = QString::number(title.code);
        row.name = PersianText::trimmedRight(title.name);
    }
    return row;
}

} // namespace

ColumnTitles::ColumnTitles(Database &base)
    : m_base(base)
{
}

bool ColumnTitles::hasRoom(const ColumnKind &kind)
{
    const std::optional<ColumnTitleStore::Title> title = ColumnTitleStore::title(m_base, kind.roomPosition);
    // A missing row at the room position also counts as room.
    return !(title && title->active);
}

std::vector<ColumnTitles::GridRow> ColumnTitles::rows(const ColumnKind &kind)
{
    std::vector<GridRow> all;
    for (const ColumnTitleStore::Title &title : ColumnTitleStore::titles(m_base, kind.first, kind.last))
        all.push_back(gridRow(kind, title));
    return all;
}

ColumnTitles::GridRow ColumnTitles::row(const ColumnKind &kind, int position)
{
    const std::optional<ColumnTitleStore::Title> title = ColumnTitleStore::title(m_base, position);
    // A position with no row gives a default row with position 0 and empty texts.
    if (!title)
        return {};
    return gridRow(kind, *title);
}
