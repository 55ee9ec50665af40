#include "definitions/ColumnTitles.h"

#include "common/PersianText.h"
#include "storage/Database.h"

namespace {

ColumnTitles::GridRow gridRow(const ColumnKind &kind, Statement &query)
{
    ColumnTitles::GridRow row;
    row.position = int(query.int64(0));
    row.number = QString::number(row.position - kind.first + 1);
    if (query.boolean(3)) {
        row.code = QString::number(query.int64(1));
        row.name = PersianText::trimmedRight(query.text(2));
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
    Statement query = m_base.prepare(QStringLiteral("SELECT Activity FROM RefTitles WHERE AutoCode = ?1"));
    query.bind(1, kind.roomPosition);
    return !(query.step() && query.boolean(0));
}

std::vector<ColumnTitles::GridRow> ColumnTitles::rows(const ColumnKind &kind)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT AutoCode, HandyCode, Name, Activity FROM RefTitles "
                                                    "WHERE AutoCode BETWEEN ?1 AND ?2 ORDER BY AutoCode"));
    query.bind(1, kind.first).bind(2, kind.last);
    std::vector<GridRow> all;
    while (query.step())
        all.push_back(gridRow(kind, query));
    return all;
}

ColumnTitles::GridRow ColumnTitles::row(const ColumnKind &kind, int position)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT AutoCode, HandyCode, Name, Activity FROM RefTitles WHERE AutoCode = ?1"));
    query.bind(1, position);
    if (!query.step())
        return {};
    return gridRow(kind, query);
}
