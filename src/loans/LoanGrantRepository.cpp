/*
 * Reads and writes VamDeliver rows as LoanGrant values through prepared statements, keyed by
 * HandyCode. Fields fixes the column order that read's indexes 0..11 and insert's ?1..?12 follow.
 * AutoCode is kept as a gapless row position: insert appends row count + 1 and remove shifts later
 * rows down. Name, family name and kind are right-trimmed on reading, and a NULL ShareValue reads
 * as empty.
 */
#include "loans/LoanGrantRepository.h"

#include "common/PersianText.h"
#include "storage/Database.h"
#include "storage/SearchFilter.h"

namespace {

const QString Fields = QStringLiteral("AutoCode, HandyCode, Date, EmployeeCode, Name, Family_Name, VamTypeCode, "
                                      "ColumnCode, IncDecType, BaseValue, ShareValue, RemainedValue");

LoanGrant read(const Statement &query)
{
    LoanGrant grant;
    grant.AutoCode = int32_t(query.int64(0));
    grant.HandyCode = int32_t(query.int64(1));
    grant.Date = query.text(2);
    grant.EmployeeCode = int32_t(query.int64(3));
    grant.Name = PersianText::trimmedRight(query.text(4));
    grant.Family_Name = PersianText::trimmedRight(query.text(5));
    grant.VamTypeCode = int32_t(query.int64(6));
    grant.ColumnCode = int32_t(query.int64(7));
    grant.IncDecType = PersianText::trimmedRight(query.text(8));
    grant.BaseValue = query.amount(9);
    if (!query.isNull(10))
        grant.ShareValue = query.amount(10);
    grant.RemainedValue = query.amount(11);
    return grant;
}

// Binds every field but AutoCode, HandyCode first, from ?first on.
void bindValues(Statement &statement, const LoanGrant &grant, int first)
{
    // insert passes first = 2, which puts HandyCode at ?2 after AutoCode at ?1 and RemainedValue
    // at ?12; update passes 1, so HandyCode lands at ?1, its WHERE key, and Date at ?2, as its SET
    // list expects.
    statement.bind(first, grant.HandyCode).bind(first + 1, grant.Date).bind(first + 2, grant.EmployeeCode);
    statement.bind(first + 3, grant.Name).bind(first + 4, grant.Family_Name).bind(first + 5, grant.VamTypeCode);
    statement.bind(first + 6, grant.ColumnCode).bind(first + 7, grant.IncDecType).bind(first + 8, grant.BaseValue);
    // An empty instalment is written as NULL, so it reads back as empty.
    if (grant.ShareValue)
        statement.bind(first + 9, *grant.ShareValue);
    else
        statement.bindNull(first + 9);
    statement.bind(first + 10, grant.RemainedValue);
}

} // namespace

LoanGrantRepository::LoanGrantRepository(Database &base)
    : m_base(base)
{
}

std::vector<LoanGrant> LoanGrantRepository::listed(const SearchFilter &filter)
{
    const SqlCondition condition = filter.compile(m_base, QStringLiteral("VamDeliver"));
    QString sql = QStringLiteral("SELECT %1 FROM VamDeliver").arg(Fields);
    // An empty condition lists all grants; otherwise the condition's parameters are bound after
    // the statement is prepared.
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition.sql;
    Statement query = m_base.prepare(sql + QStringLiteral(" ORDER BY AutoCode"));
    condition.bindTo(query);
    std::vector<LoanGrant> grants;
    while (query.step())
        grants.push_back(read(query));
    return grants;
}

std::vector<LoanGrant> LoanGrantRepository::all()
{
    Statement query = m_base.prepare(QStringLiteral("SELECT %1 FROM VamDeliver ORDER BY AutoCode").arg(Fields));
    std::vector<LoanGrant> grants;
    while (query.step())
        grants.push_back(read(query));
    return grants;
}

std::optional<LoanGrant> LoanGrantRepository::load(int32_t number)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT %1 FROM VamDeliver WHERE HandyCode = ?1").arg(Fields));
    query.bind(1, number);
    if (!query.step())
        return std::nullopt;
    return read(query);
}

int32_t LoanGrantRepository::highestNumber()
{
    Statement query = m_base.prepare(QStringLiteral("SELECT MAX(HandyCode) FROM VamDeliver"));
    // MAX over an empty table yields NULL, which is reported as 0.
    return query.step() && !query.isNull(0) ? int32_t(query.int64(0)) : 0;
}

bool LoanGrantRepository::numberExists(int64_t number)
{
    Statement query = m_base.prepare(QStringLiteral("SELECT 1 FROM VamDeliver WHERE HandyCode = ?1"));
    // The number is bound as int64, so a typed value beyond int32 is compared as it was typed.
    query.bind(1, number);
    return query.step();
}

void LoanGrantRepository::insert(LoanGrant &grant)
{
    Statement count = m_base.prepare(QStringLiteral("SELECT COUNT(*) FROM VamDeliver"));
    count.step();
    // Example: with three rows, the new grant gets AutoCode 4. This holds only while AutoCode
    // stays 1..n without gaps, which remove maintains; the grant is passed by reference so the
    // caller sees its AutoCode.
    grant.AutoCode = int32_t(count.int64(0)) + 1;
    Statement insert = m_base.prepare(QStringLiteral("INSERT INTO VamDeliver (%1) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)").arg(Fields));
    insert.bind(1, grant.AutoCode);
    bindValues(insert, grant, 2);
    insert.run();
}

void LoanGrantRepository::update(const LoanGrant &grant)
{
    // HandyCode and AutoCode are not rewritten: the number selects the row, and the row keeps its
    // position.
    Statement update = m_base.prepare(QStringLiteral(
        "UPDATE VamDeliver SET Date = ?2, EmployeeCode = ?3, Name = ?4, Family_Name = ?5, VamTypeCode = ?6, ColumnCode = ?7, "
        "IncDecType = ?8, BaseValue = ?9, ShareValue = ?10, RemainedValue = ?11 WHERE HandyCode = ?1"));
    bindValues(update, grant, 1);
    update.run();
}

void LoanGrantRepository::saveRemainders(const std::vector<std::pair<int32_t, Amount>> &remainders)
{
    Statement update = m_base.prepare(QStringLiteral("UPDATE VamDeliver SET RemainedValue = ?1 WHERE HandyCode = ?2"));
    for (const auto &[number, remained] : remainders)
        update.bind(1, remained).bind(2, int64_t(number)).run();
}

void LoanGrantRepository::remove(const LoanGrant &grant)
{
    Statement remove = m_base.prepare(QStringLiteral("DELETE FROM VamDeliver WHERE HandyCode = ?1"));
    remove.bind(1, grant.HandyCode).run();
    // Example: with rows 1..5, deleting AutoCode 3 turns 4 and 5 into 3 and 4. grant.AutoCode must
    // be the stored value for the right gap to close.
    Statement renumber = m_base.prepare(QStringLiteral("UPDATE VamDeliver SET AutoCode = AutoCode - 1 WHERE AutoCode > ?1"));
    renumber.bind(1, grant.AutoCode).run();
}
