/*
 * Keeps in VamPosting, for each list, the RemainedValue changes its creation made, plus a marker
 * row with HandyCode 0. The marker tells a list recorded with no changes apart from one that was
 * never recorded. record drops the list's old rows first, so recording again replaces them, and
 * recorded returns the changes in insertion order.
 */
#include "loans/LoanPostingStore.h"

#include "storage/Database.h"

namespace LoanPostingStore {

namespace {

// no grant has the number 0: this row says that the list's posting was recorded
constexpr int32_t Marker = 0;

} // namespace

void record(Database &base, int list, const std::vector<Change> &changes)
{
    drop(base, list);
    Statement insert = base.prepare(QStringLiteral("INSERT INTO VamPosting (ListAutoCode, HandyCode, Delta) VALUES (?1, ?2, ?3)"));
    insert.bind(1, list).bind(2, int64_t(Marker)).bind(3, Amount()).run();
    for (const Change &change : changes)
        insert.bind(1, list).bind(2, int64_t(change.grant)).bind(3, change.delta).run();
}

std::optional<std::vector<Change>> recorded(Database &base, int list)
{
    Statement rows = base.prepare(QStringLiteral("SELECT HandyCode, Delta FROM VamPosting WHERE ListAutoCode = ?1 ORDER BY rowid"));
    rows.bind(1, list);
    bool marked = false;
    std::vector<Change> changes;
    while (rows.step()) {
        const int32_t grant = int32_t(rows.int64(0));
        if (grant == Marker)
            marked = true;
        else
            changes.push_back({grant, rows.amount(1)});
    }
    // No marker means no record, even when change rows exist.
    if (!marked)
        return std::nullopt;
    return changes;
}

void drop(Database &base, int list)
{
    base.prepare(QStringLiteral("DELETE FROM VamPosting WHERE ListAutoCode = ?1")).bind(1, list).run();
}

} // namespace LoanPostingStore
