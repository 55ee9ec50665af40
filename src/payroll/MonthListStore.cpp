/*
 * Reads and writes a month file's RefList rows and RefTitles rows through statements on one
 * Database. The grid queries select the four identity columns followed by the quoted fields of the
 * requested positions, and gridRowOf reads the result back in that same order. row and write keep
 * their statements in m_select and m_update, prepared on the first call and reused afterwards.
 * rewriteRows walks the table in rowid batches, collecting a batch's wanted rows before it updates
 * any of them.
 */
#include "payroll/MonthListStore.h"

#include "common/PersianText.h"
#include "storage/SelectedMonthRows.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/StorageError.h"

#include <algorithm>

// Table order is rowid order: a month file indexes no AutoCode, and its title rows carry
// whatever AutoCode the template had, so only their place in the table gives the position.
namespace {

// The value columns start at result index 4 because these four come first in gridSelect; a change
// to that SELECT needs this changed too.
constexpr int GridIdentityColumns = 4; // code, family name, name, group

// Example: positions {3, 7} give "SELECT HandyCode, Family_Name, Name, Staff_Code, <field of 3>,
// <field of 7> FROM main.RefList"; empty positions give the identity columns alone.
QString gridSelect(const std::vector<int> &positions)
{
    QString columns;
    for (int position : positions)
        columns += QStringLiteral(", ") + RefListRow::quotedField(RefListLayout::ordinalOfColumn(position));
    return QStringLiteral("SELECT HandyCode, Family_Name, Name, Staff_Code%1 FROM main.RefList").arg(columns);
}

// Value i is read at result column 4 + i, matching the order of positions in gridSelect; code and
// group are narrowed from 64 bits to int32_t.
MonthListRow gridRowOf(const Statement &statement, size_t valueCount)
{
    MonthListRow row;
    row.code = int32_t(statement.int64(0));
    row.familyName = PersianText::trimmedRight(statement.text(1));
    row.name = PersianText::trimmedRight(statement.text(2));
    row.group = int32_t(statement.int64(3));
    row.values.reserve(valueCount);
    for (size_t i = 0; i < valueCount; ++i)
        row.values.push_back(statement.amount(GridIdentityColumns + int(i)));
    // The sort key is built from the already trimmed family name.
    row.sortKey = PersianSortKey(row.familyName);
    return row;
}

} // namespace

MonthListStore::MonthListStore(Database &file)
    : m_file(file)
{
}

void MonthListStore::turnJournalOff()
{
    m_file.execute(QStringLiteral("PRAGMA journal_mode = OFF"));
}

int64_t MonthListStore::rowCount()
{
    Statement count = m_file.prepare(QStringLiteral("SELECT COUNT(*) FROM RefList"));
    count.step();
    return count.int64(0);
}

void MonthListStore::forEachRow(const std::function<void(const RefListRow &)> &visit)
{
    Statement rows = m_file.prepare(RefListRow::selectSql() + QStringLiteral(" ORDER BY rowid"));
    while (rows.step())
        visit(RefListRow::read(rows));
}

void MonthListStore::forEachRowByCode(const std::function<void(const RefListRow &)> &visit)
{
    Statement rows = m_file.prepare(RefListRow::selectSql() + QStringLiteral(" ORDER BY HandyCode"));
    while (rows.step())
        visit(RefListRow::read(rows));
}

std::vector<QString> MonthListStore::columnNames()
{
    std::vector<QString> names(RefListLayout::ColumnCount);
    Statement titles = m_file.prepare(QStringLiteral("SELECT Name FROM RefTitles ORDER BY rowid"));
    // The n-th title row fills slot n - 1; reading stops when either the slots or the title rows
    // run out, so extra title rows are ignored.
    for (QString &name : names) {
        if (!titles.step())
            break;
        name = PersianText::trimmedRight(titles.text(0));
    }
    return names;
}

std::vector<MonthListStore::ActiveColumn> MonthListStore::activeColumns()
{
    std::vector<ActiveColumn> active;
    Statement titles = m_file.prepare(QStringLiteral("SELECT Name, Activity FROM RefTitles ORDER BY rowid"));
    // position counts every title row, active or not, so it is the row's place in rowid order: row
    // 1 inactive and row 2 active give position 2.
    for (int position = 1; position <= RefListLayout::ColumnCount && titles.step(); ++position)
        if (titles.boolean(1))
            active.push_back({position, PersianText::trimmedRight(titles.text(0))});
    return active;
}

void MonthListStore::setColumnTitles(const std::vector<ColumnTitle> &titles)
{
    Statement rows = m_file.prepare(QStringLiteral("SELECT rowid FROM RefTitles ORDER BY rowid"));
    Statement update = m_file.prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = ?2, Activity = ?3 WHERE rowid = ?4"));
    std::vector<int64_t> rowIds;
    while (rows.step())
        rowIds.push_back(rows.int64(0));
    // titles[i] goes onto the i-th title row by rowid; titles beyond the last title row are
    // dropped.
    for (size_t i = 0; i < rowIds.size() && i < titles.size(); ++i) {
        update.bind(1, int64_t(titles[i].code)).bind(2, titles[i].name).bind(3, titles[i].active).bind(4, rowIds[i]);
        update.run();
    }
}

std::vector<MonthListRow> MonthListStore::gridRows(const std::vector<int> &positions, const QString &baseDatabase,
                                                   const SearchFilter &filter)
{
    std::vector<MonthListRow> rows;
    SelectedMonthRows selected(m_file, baseDatabase, gridSelect(positions), filter);
    // The statement belongs to selected, which must stay alive while it is stepped.
    Statement &select = selected.query();
    while (select.step())
        rows.push_back(gridRowOf(select, positions.size()));
    return rows;
}

std::optional<MonthListRow> MonthListStore::gridRow(const std::vector<int> &positions, int32_t code)
{
    // When several rows share a code, the earliest in table order is taken, the same row that
    // row(code) returns.
    Statement select = m_file.prepare(gridSelect(positions) + QStringLiteral(" WHERE HandyCode = ?1 ORDER BY rowid LIMIT 1"));
    select.bind(1, int64_t(code));
    if (!select.step())
        return std::nullopt;
    return gridRowOf(select, positions.size());
}

std::optional<RefListRow> MonthListStore::row(int32_t code)
{
    if (!m_select)
        m_select = m_file.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = ?1 ORDER BY rowid LIMIT 1"));
    return RefListRow::readByCode(*m_select, code);
}

void MonthListStore::write(const RefListRow &row)
{
    if (!m_update)
        m_update = m_file.prepare(RefListRow::updateSql(QStringLiteral("main"), QStringLiteral("HandyCode")));
    Statement &update = *m_update;
    // Cleared before the new binds so the previous call's bindings and state do not carry over.
    update.reset();
    row.bindForUpdate(update);
    // Parameter 1 is the HandyCode the update matches on; bindForUpdate binds the fields.
    update.bind(1, int64_t(row.HandyCode));
    update.run();
}

void MonthListStore::rewriteRows(const std::vector<int32_t> &codes, const std::function<bool(RefListRow &)> &change,
                                 const Progress &progress)
{
    // Read in table order by place, a batch at a time, and write back by place: no index look-up
    // per row, and no statement reading the table while it is written.
    constexpr int64_t BatchRows = 1024;
    // Sorted and deduplicated so each row's look-up is a binary search and a code given twice
    // still hands its row once. Because total stays codes.size(), duplicate or absent codes leave
    // done below total: codes {5, 5, 9} with no row for 9 end with done 1, so the last step
    // reports (3, 3).
    std::vector<int32_t> wanted(codes);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<bool> handed(wanted.size(), false); // a code's first row only, as row(code) reads

    Statement batch = m_file.prepare(RefListRow::selectSql(QStringLiteral("main"), QStringLiteral("rowid"))
                                     + QStringLiteral(" WHERE rowid > ?1 ORDER BY rowid LIMIT ?2"));
    Statement update = m_file.prepare(RefListRow::updateSql(QStringLiteral("main"), QStringLiteral("rowid")));
    std::vector<std::pair<int64_t, RefListRow>> rows;
    rows.reserve(size_t(BatchRows));
    // after holds the rowid of the last row read; 0 starts at the first row with a rowid above 0.
    int64_t after = 0;
    int64_t done = 0;
    const int64_t total = int64_t(codes.size());
    for (;;) {
        rows.clear();
        batch.reset();
        batch.bind(1, after).bind(2, BatchRows);
        int64_t read = 0;
        while (batch.step()) {
            ++read;
            after = batch.int64(0);
            // Column 0 of the batch is the rowid, so the row's own fields start at 1 and its code
            // sits at 1 + HandyCode.
            const int32_t code = int32_t(batch.int64(1 + RefListLayout::HandyCode));
            const auto found = std::lower_bound(wanted.begin(), wanted.end(), code);
            // Rows not wanted, or a later row of a code already handed, are skipped but still
            // counted in read, so the end-of-table test below stays right.
            if (found == wanted.end() || *found != code || handed[size_t(found - wanted.begin())])
                continue;
            handed[size_t(found - wanted.begin())] = true;
            rows.emplace_back(after, RefListRow::read(batch, 1));
        }
        // Ends the batch read before any update is run.
        batch.reset();
        for (auto &[place, row] : rows) {
            if (change(row)) {
                update.reset();
                row.bindForUpdate(update);
                update.bind(1, place);
                update.run();
            }
            if (progress)
                progress(++done, total);
        }
        // A short batch means the table's end; a full batch of 1024 loops again from after, even
        // if the next read then finds nothing.
        if (read < BatchRows)
            break;
    }
    if (progress && done < total)
        progress(total, total);
}
