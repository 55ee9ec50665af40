/*
 * Reads the reference list of the base database for the payroll screens, and writes values back
 * into it. Whole-list reads go through listRows, which adds a filter's condition to a fixed WHERE
 * clause. Per-employee look-ups (row, groupOf, values) keep a statement in an optional member. It
 * is prepared on first use and reset before each bind, so calls made row after row reuse it.
 * values prepares its statement again only when the positions change.
 */
#include "payroll/ReferenceListStore.h"

#include "common/PersianText.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/SearchFilter.h"

#include <QHash>

// Rows are read in table order (rowid): the base RefList indexes no AutoCode, and rows kept from
// an older program need not follow it, while this order is the one every list was written in.
namespace {

// Reads columns 0 to 3 as code, name, family name and staff code. Every query passed here
// therefore selects Name before Family_Name; listRows selects them the other way round and reads
// its own columns.
ReferenceListStore::Employee employeeOf(const Statement &statement)
{
    return {int32_t(statement.int64(0)), statement.text(1), statement.text(2), int32_t(statement.int64(3))};
}

} // namespace

ReferenceListStore::ReferenceListStore(Database &base)
    : m_base(base)
{
}

// Unlike activeColumns, this keeps inactive titles and leaves the names untrimmed.
std::vector<MonthListStore::ColumnTitle> ReferenceListStore::columnTitles()
{
    std::vector<MonthListStore::ColumnTitle> titles;
    Statement rows = m_base.prepare(QStringLiteral("SELECT HandyCode, Name, Activity FROM RefTitles ORDER BY AutoCode"));
    while (rows.step())
        titles.push_back({int32_t(rows.int64(0)), rows.text(1), rows.boolean(2)});
    return titles;
}

std::vector<MonthListStore::ActiveColumn> ReferenceListStore::activeColumns()
{
    std::vector<MonthListStore::ActiveColumn> result;
    Statement query = m_base.prepare(QStringLiteral("SELECT AutoCode, Name FROM RefTitles WHERE Activity <> 0 ORDER BY AutoCode"));
    while (query.step())
        if (const int position = int(query.int64(0)); position >= 1 && position <= RefListLayout::ColumnCount)
            result.push_back({position, PersianText::trimmedRight(query.text(1))});
    return result;
}

std::vector<ReferenceListRow> ReferenceListStore::listRows(const QString &where, const SqlCondition &condition)
{
    // one query for the whole list, identity only: the values are read for the rows on screen
    QString sql = QStringLiteral("SELECT HandyCode, Family_Name, Name, Staff_Code FROM RefList WHERE %1").arg(where);
    // The parentheses keep an OR inside the filter under the fixed clause: "Enabled <> 0" with "A
    // OR B" becomes "Enabled <> 0 AND (A OR B)".
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND (") + condition.sql + u')';
    Statement query = m_base.prepare(sql + QStringLiteral(" ORDER BY rowid"));
    condition.bindTo(query);

    std::vector<ReferenceListRow> rows;
    // family names repeat: the collator prepares each one once
    QHash<QString, PersianSortKey> keys;
    while (query.step()) {
        ReferenceListRow row;
        row.code = int32_t(query.int64(0));
        row.familyName = PersianText::trimmedRight(query.text(1));
        row.name = PersianText::trimmedRight(query.text(2));
        row.staffCode = int32_t(query.int64(3));
        auto known = keys.constFind(row.familyName);
        if (known == keys.constEnd())
            known = keys.insert(row.familyName, PersianSortKey(row.familyName));
        row.sortKey = *known;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ReferenceListRow> ReferenceListStore::enabledRows(const SearchFilter &filter)
{
    // When the compiled condition is empty, listRows adds nothing and every enabled row comes
    // back.
    return listRows(QStringLiteral("Enabled <> 0"), filter.compile(m_base));
}

std::optional<ReferenceListRow> ReferenceListStore::listRow(int32_t code)
{
    // "1 = 1" leaves the fixed clause testing nothing, so a disabled row is found too. If two rows
    // carried the code, the first in rowid order would be returned.
    std::vector<ReferenceListRow> found = listRows(QStringLiteral("1 = 1"), SqlCondition{QStringLiteral("HandyCode = ?"), {qlonglong(code)}});
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

std::optional<RefListRow> ReferenceListStore::row(int32_t code)
{
    if (!m_row)
        m_row = m_base.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = ?1"));
    return RefListRow::readByCode(*m_row, code);
}

std::optional<int32_t> ReferenceListStore::groupOf(int32_t code)
{
    if (!m_group)
        m_group = m_base.prepare(QStringLiteral("SELECT Staff_Code FROM Employee WHERE HandyCode = ?1"));
    Statement &group = *m_group;
    // The kept statement may still hold the last call's state, so it is reset before the new code
    // is bound.
    group.reset();
    group.bind(1, int64_t(code));
    if (!group.step())
        return std::nullopt;
    const int32_t staffCode = int32_t(group.int64(0));
    group.reset();
    return staffCode;
}

std::optional<ReferenceListStore::Employee> ReferenceListStore::employee(int32_t code)
{
    Statement employee = m_base.prepare(QStringLiteral("SELECT HandyCode, Name, Family_Name, Staff_Code FROM Employee WHERE HandyCode = ?1"));
    employee.bind(1, int64_t(code));
    if (!employee.step())
        return std::nullopt;
    return employeeOf(employee);
}

std::optional<std::vector<Amount>> ReferenceListStore::values(int32_t code, const std::vector<int> &positions)
{
    // a grid asks row after row with the same positions: the statement is prepared once
    if (!m_values || m_valuePositions != positions) {
        QStringList fields;
        for (int position : positions)
            fields << RefListRow::quotedField(RefListLayout::ordinalOfColumn(position));
        // A SELECT needs at least one field. With no positions, a found row gives an empty vector
        // and a missing row gives none.
        if (fields.isEmpty())
            fields << QStringLiteral("HandyCode");
        m_values = m_base.prepare(QStringLiteral("SELECT %1 FROM RefList WHERE HandyCode = ?1").arg(fields.join(QStringLiteral(", "))));
        m_valuePositions = positions;
    }
    Statement &select = *m_values;
    select.reset();
    select.bind(1, int64_t(code));
    if (!select.step())
        return std::nullopt;
    std::vector<Amount> found;
    found.reserve(positions.size());
    // Result column i belongs to positions[i], so the values come back in the caller's order.
    for (size_t i = 0; i < positions.size(); ++i)
        found.push_back(select.amount(int(i)));
    select.reset();
    return found;
}

void ReferenceListStore::setValues(int32_t code, const std::vector<std::pair<int, Amount>> &values)
{
    for (const auto &[position, value] : values) {
        // Each pair names its own field, so each gets its own UPDATE. A code with no row changes
        // nothing.
        Statement update = m_base.prepare(QStringLiteral("UPDATE RefList SET %1 = ?1 WHERE HandyCode = ?2")
                                              .arg(RefListRow::quotedField(RefListLayout::ordinalOfColumn(position))));
        update.bind(1, value).bind(2, int64_t(code));
        update.run();
    }
}

int64_t ReferenceListStore::enabledCount()
{
    // This is the same condition forEachEnabled uses, so the count matches the rows it visits.
    Statement count = m_base.prepare(QStringLiteral("SELECT COUNT(*) FROM RefList WHERE Enabled"));
    count.step();
    return count.int64(0);
}

void ReferenceListStore::forEachEnabled(const std::function<void(RefListRow &)> &visit)
{
    Statement rows = m_base.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE Enabled ORDER BY rowid"));
    while (rows.step()) {
        // Each step builds a fresh local row that is dropped after the visit, so the visitor may
        // change it or move from it.
        RefListRow row = RefListRow::read(rows);
        visit(row);
    }
}

std::vector<ReferenceListStore::Employee> ReferenceListStore::enabledWithoutEmployee()
{
    std::vector<Employee> found;
    // NOT EXISTS keeps an enabled row only when no Employee row has its code; the name fields are
    // RefList's own.
    Statement missing = m_base.prepare(QStringLiteral(
        "SELECT r.HandyCode, r.Name, r.Family_Name, r.Staff_Code FROM RefList r WHERE r.Enabled "
        "AND NOT EXISTS (SELECT 1 FROM Employee e WHERE e.HandyCode = r.HandyCode) ORDER BY r.rowid"));
    while (missing.step())
        found.push_back(employeeOf(missing));
    return found;
}

std::vector<int32_t> ReferenceListStore::enabledGroups()
{
    std::vector<int32_t> groups;
    // Each staff code comes once, ascending: codes 3, 1, 3 give 1, 3.
    Statement query = m_base.prepare(QStringLiteral("SELECT DISTINCT Staff_Code FROM RefList WHERE Enabled ORDER BY Staff_Code"));
    while (query.step())
        groups.push_back(int32_t(query.int64(0)));
    return groups;
}

std::vector<ReferenceListStore::Employee> ReferenceListStore::enabledMembersOf(int32_t group)
{
    std::vector<Employee> found;
    Statement members = m_base.prepare(QStringLiteral(
        "SELECT HandyCode, Name, Family_Name, Staff_Code FROM RefList WHERE Enabled AND Staff_Code = ?1 ORDER BY rowid"));
    members.bind(1, int64_t(group));
    while (members.step())
        found.push_back(employeeOf(members));
    return found;
}
