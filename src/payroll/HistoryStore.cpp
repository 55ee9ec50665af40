#include "payroll/HistoryStore.h"

#include "storage/Database.h"

// History is kept in table order (rowid): AutoCode is the row count at insertion, which a file
// with gaps from an older program can repeat, so it cannot order or name the last row.
namespace HistoryStore {

std::vector<ListEntry> entries(Database &base)
{
    std::vector<ListEntry> all;
    Statement rows = base.prepare(QStringLiteral("SELECT AutoCode, Year, Month, Day FROM History ORDER BY rowid"));
    while (rows.step())
        all.push_back({int(rows.int64(0)), int(rows.int64(1)), int(rows.int64(2)), int(rows.int64(3))});
    return all;
}

std::optional<ListEntry> last(Database &base)
{
    Statement row = base.prepare(QStringLiteral("SELECT AutoCode, Year, Month, Day FROM History ORDER BY rowid DESC LIMIT 1"));
    if (!row.step())
        return std::nullopt;
    return ListEntry{int(row.int64(0)), int(row.int64(1)), int(row.int64(2)), int(row.int64(3))};
}

void append(Database &base, int year, int month, int day)
{
    base.prepare(QStringLiteral("INSERT INTO History (AutoCode, Year, Month, Day) "
                                "VALUES ((SELECT COUNT(*) FROM History) + 1, ?1, ?2, ?3)"))
        .bind(1, year)
        .bind(2, month)
        .bind(3, day)
        .run();
}

void removeLast(Database &base)
{
    base.execute(QStringLiteral("DELETE FROM History WHERE rowid = (SELECT MAX(rowid) FROM History)"));
}

} // namespace HistoryStore
