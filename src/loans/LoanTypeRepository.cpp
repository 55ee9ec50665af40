/*
 * Reads and writes VamType rows through prepared statements. Every list is ordered by AutoCode, so
 * a 0-based position matches AutoCode minus 1. Text fields are trimmed on the right when read. add
 * numbers the new row from the current count, which holds only while rows are never deleted;
 * callers keep the count within MostTypes.
 */
#include "loans/LoanTypeRepository.h"

#include "common/PersianText.h"
#include "storage/Database.h"

namespace {

LoanType read(const Statement &query)
{
    LoanType type;
    // Integers are read as 64-bit and narrowed to the struct's 32-bit fields.
    type.AutoCode = int32_t(query.int64(0));
    type.Name = PersianText::trimmedRight(query.text(1));
    type.Type = PersianText::trimmedRight(query.text(2));
    type.ColumnCode = int32_t(query.int64(3));
    return type;
}

// The trailing space lets each caller append its WHERE or ORDER BY clause directly.
const QString Select = QStringLiteral("SELECT AutoCode, Name, Type, ColumnCode FROM VamType ");

} // namespace

LoanTypeRepository::LoanTypeRepository(Database &base)
    : m_base(base)
{
}

std::vector<LoanType> LoanTypeRepository::all()
{
    Statement query = m_base.prepare(Select + QStringLiteral("ORDER BY AutoCode"));
    std::vector<LoanType> types;
    while (query.step())
        types.push_back(read(query));
    return types;
}

int LoanTypeRepository::count()
{
    Statement query = m_base.prepare(QStringLiteral("SELECT COUNT(*) FROM VamType"));
    // COUNT(*) always yields exactly one row, so the result of step is not checked.
    query.step();
    return int(query.int64(0));
}

std::optional<LoanType> LoanTypeRepository::atPosition(int position)
{
    if (position < 0)
        return std::nullopt;
    // OFFSET takes the 0-based position: position 2 returns the third type in AutoCode order.
    Statement query = m_base.prepare(Select + QStringLiteral("ORDER BY AutoCode LIMIT 1 OFFSET ?1"));
    query.bind(1, position);
    if (!query.step())
        return std::nullopt;
    return read(query);
}

LoanType LoanTypeRepository::add()
{
    LoanType type;
    // With three rows the new type gets AutoCode 4, and a second add in the same transaction would
    // count four rows and give 5.
    type.AutoCode = count() + 1;
    type.Name = QStringLiteral("-");
    type.Type = LoanType::loanKind();
    Statement insert = m_base.prepare(QStringLiteral("INSERT INTO VamType (AutoCode, Name, Type, ColumnCode) VALUES (?1, ?2, ?3, ?4)"));
    insert.bind(1, type.AutoCode).bind(2, type.Name).bind(3, type.Type).bind(4, type.ColumnCode).run();
    return type;
}

void LoanTypeRepository::update(const LoanType &type)
{
    Statement update = m_base.prepare(QStringLiteral("UPDATE VamType SET Name = ?2, Type = ?3, ColumnCode = ?4 WHERE AutoCode = ?1"));
    update.bind(1, type.AutoCode).bind(2, type.Name).bind(3, type.Type).bind(4, type.ColumnCode).run();
}

std::optional<LoanType> LoanTypeRepository::usingColumn(int32_t position, int32_t except)
{
    // LIMIT 1 returns the lowest AutoCode when several other types share the column.
    Statement query = m_base.prepare(Select + QStringLiteral("WHERE ColumnCode = ?1 AND AutoCode <> ?2 ORDER BY AutoCode LIMIT 1"));
    query.bind(1, position).bind(2, except);
    if (!query.step())
        return std::nullopt;
    return read(query);
}
