/*
 * Reads the Name and HandyCode columns of a base-schema code table through prepared SQL. The table
 * name comes from BaseSchema and is quoted as an identifier, while texts and positions are bound
 * as parameters. Names come in AutoCode order, or in Persian collation order with AutoCode
 * breaking ties. A code is found either by its position in AutoCode order or by a folded,
 * right-trimmed name.
 */
#include "personnel/CodeNameStore.h"

#include "common/PersianText.h"
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/FoldedText.h"
#include "storage/PersianCollation.h"

namespace CodeNameStore {

namespace {

// Only tables of the base schema reach the SQL text.
QString tableName(const QString &table)
{
    return quoteIdentifier(BaseSchema::table(table).name);
}

QStringList namesInOrder(Database &base, const QString &table, const QString &order, bool trimmed)
{
    // The order text comes from only the two callers below, each passing a fixed clause.
    Statement query = base.prepare(QStringLiteral("SELECT Name FROM %1 ORDER BY %2").arg(tableName(table), order));
    QStringList result;
    while (query.step())
        result << (trimmed ? PersianText::trimmedRight(query.text(0)) : query.text(0));
    return result;
}

} // namespace

QStringList names(Database &base, const QString &table, bool trimmed)
{
    return namesInOrder(base, table, QStringLiteral("AutoCode"), trimmed);
}

QStringList sortedNames(Database &base, const QString &table, bool trimmed)
{
    return namesInOrder(base, table, QStringLiteral("Name COLLATE %1, AutoCode").arg(QLatin1String(PersianCollation::Name)), trimmed);
}

std::optional<int32_t> codeAt(Database &base, const QString &table, int position)
{
    // A negative position returns none without a query. A position past the last row returns none
    // because the query yields no row. Position 2 reads the third row by AutoCode.
    if (position < 0)
        return std::nullopt;
    Statement query = base.prepare(QStringLiteral("SELECT HandyCode FROM %1 ORDER BY AutoCode LIMIT 1 OFFSET ?1").arg(tableName(table)));
    query.bind(1, int64_t(position));
    if (!query.step())
        return std::nullopt;
    return int32_t(query.int64(0));
}

std::optional<int32_t> findCodeOfName(Database &base, const QString &table, const QString &name)
{
    // The folding function is registered on this connection before the statement that calls it is
    // prepared.
    FoldedText::registerOn(base);
    // names are kept padded with spaces at times: compare without them
    Statement query = base.prepare(QStringLiteral("SELECT HandyCode FROM %1 WHERE RTRIM(%2(Name)) = RTRIM(?1) ORDER BY AutoCode LIMIT 1")
                                       .arg(tableName(table), QLatin1String(FoldedText::FunctionName)));
    // The typed name is folded the same way the stored names are, so both sides are compared in
    // one form.
    query.bind(1, FoldedText::fold(name));
    if (!query.step())
        return std::nullopt;
    return int32_t(query.int64(0));
}

int32_t codeOfName(Database &base, const QString &table, const QString &name)
{
    // 0 stands for no match, so a missing name cannot be told apart from a row whose code is 0.
    return findCodeOfName(base, table, name).value_or(0);
}

} // namespace CodeNameStore
