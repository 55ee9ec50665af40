/*
 * Maps a RefListRow to and from its 220 fields by ordinal and builds the SELECT, INSERT and UPDATE
 * texts whose field order matches those ordinals. The field names come from
 * SharedTables::refList(); read and bindAll walk the same layout field by field, so the statements
 * built here and the rows read or bound here line up only while the layout constants and that
 * field list agree.
 */
#include "storage/RefListRow.h"

#include "storage/Database.h"
#include "storage/SharedTables.h"

#include <QStringList>

namespace {

const QStringList &fieldNames()
{
    // Built on first use and kept for the life of the program.
    static const QStringList names = SharedTables::refList().fieldNames();
    return names;
}

QString quotedFields(int first)
{
    QStringList quoted;
    for (int i = first; i < fieldNames().size(); ++i)
        quoted << quoteIdentifier(fieldNames()[i]);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

QVariant RefListRow::valueAt(int ordinal) const
{
    using namespace RefListLayout;
    switch (ordinal) {
    // Enabled is qualified because the member of that name hides the constant; this->Enabled names
    // the field.
    case 0: return AutoCode;
    case 1: return HandyCode;
    case 2: return Name;
    case 3: return Family_Name;
    case 4: return Staff_Code;
    case RefListLayout::Enabled: return this->Enabled;
    default: break;
    }
    // Ordinal 5 is columns[0], column position 1; 205 to 211 are remainders and 212 to 218 grants;
    // any other ordinal gives an invalid QVariant.
    if (ordinal >= FirstColumn && ordinal < FirstRemainder)
        return QVariant::fromValue<qlonglong>(columns[size_t(ordinal - FirstColumn)].ticks());
    if (ordinal >= FirstRemainder && ordinal < FirstGrant)
        return QVariant::fromValue<qlonglong>(remainders[size_t(ordinal - FirstRemainder)].ticks());
    if (ordinal >= FirstGrant && ordinal < RefListLayout::Enabled)
        return grants[size_t(ordinal - FirstGrant)];
    return {};
}

void RefListRow::setValueAt(int ordinal, const QVariant &value)
{
    using namespace RefListLayout;
    switch (ordinal) {
    case 0: AutoCode = value.toInt(); return;
    case 1: HandyCode = value.toInt(); return;
    case 2: Name = value.toString(); return;
    case 3: Family_Name = value.toString(); return;
    case 4: Staff_Code = value.toInt(); return;
    case RefListLayout::Enabled: this->Enabled = value.toBool(); return;
    default: break;
    }
    // An ordinal outside 0 to 219 changes nothing.
    if (ordinal >= FirstColumn && ordinal < FirstRemainder)
        columns[size_t(ordinal - FirstColumn)] = Amount::fromTicks(value.toLongLong());
    else if (ordinal >= FirstRemainder && ordinal < FirstGrant)
        remainders[size_t(ordinal - FirstRemainder)] = Amount::fromTicks(value.toLongLong());
    else if (ordinal >= FirstGrant && ordinal < RefListLayout::Enabled)
        grants[size_t(ordinal - FirstGrant)] = value.toInt();
}

QString RefListRow::selectSql(const QString &schema, const QString &leading)
{
    // With leading "rowid" the text starts "SELECT rowid, " and read is then called with first =
    // 1.
    const QString first = leading.isEmpty() ? QString() : leading + QStringLiteral(", ");
    return QStringLiteral("SELECT %1%2 FROM %3.RefList").arg(first, quotedFields(0), quoteIdentifier(schema));
}

QString RefListRow::insertSql(const QString &schema)
{
    QStringList parameters;
    // Parameters ?1 to ?220 follow the field list in order, so that list must hold exactly
    // FieldCount names.
    for (int i = 1; i <= RefListLayout::FieldCount; ++i)
        parameters << u'?' + QString::number(i);
    return QStringLiteral("INSERT INTO %1.RefList (%2) VALUES (%3)")
        .arg(quoteIdentifier(schema), quotedFields(0), parameters.join(u','));
}

QString RefListRow::quotedField(int ordinal)
{
    return quoteIdentifier(fieldNames()[ordinal]);
}

QString RefListRow::updateSql(const QString &schema, const QString &key)
{
    QStringList assignments;
    // Starting at 1 skips AutoCode: HandyCode gets ?2 and Enabled ?220, leaving ?1 for the key.
    for (int i = 1; i < RefListLayout::FieldCount; ++i)
        assignments << quoteIdentifier(fieldNames()[i]) + QStringLiteral(" = ?") + QString::number(i + 1);
    return QStringLiteral("UPDATE %1.RefList SET %2 WHERE %3 = ?1")
        .arg(quoteIdentifier(schema), assignments.join(QStringLiteral(", ")), quoteIdentifier(key));
}

std::optional<RefListRow> RefListRow::readByCode(Statement &select, int32_t code)
{
    // Resetting first lets the statement be bound even if an earlier run was left mid-result; the
    // reset after releases the result once the first row is read.
    select.reset();
    select.bind(1, int64_t(code));
    if (!select.step())
        return std::nullopt;
    RefListRow row = read(select);
    select.reset();
    return row;
}

RefListRow RefListRow::read(const Statement &statement, int first)
{
    using namespace RefListLayout;
    RefListRow row;
    // Offsets are the ordinals plus first: with first = 1, column position 1 is read at 6.
    row.AutoCode = int32_t(statement.int64(first + 0));
    row.HandyCode = int32_t(statement.int64(first + 1));
    row.Name = statement.text(first + 2);
    row.Family_Name = statement.text(first + 3);
    row.Staff_Code = int32_t(statement.int64(first + 4));
    for (int p = 0; p < ColumnCount; ++p)
        row.columns[size_t(p)] = statement.amount(first + FirstColumn + p);
    for (int k = 0; k < LoanSlots; ++k) {
        row.remainders[size_t(k)] = statement.amount(first + FirstRemainder + k);
        row.grants[size_t(k)] = int32_t(statement.int64(first + FirstGrant + k)); // empty reads as 0: free
    }
    row.Enabled = statement.boolean(first + RefListLayout::Enabled);
    return row;
}

void RefListRow::bindAll(Statement &statement, int first) const
{
    using namespace RefListLayout;
    // Parameter numbers start at 1, so with the default first, ordinal i binds to ?(i + 1).
    statement.bind(first + 0, int64_t(AutoCode));
    statement.bind(first + 1, int64_t(HandyCode));
    statement.bind(first + 2, Name);
    statement.bind(first + 3, Family_Name);
    statement.bind(first + 4, int64_t(Staff_Code));
    for (int p = 0; p < ColumnCount; ++p)
        statement.bind(first + FirstColumn + p, columns[size_t(p)]);
    for (int k = 0; k < LoanSlots; ++k) {
        statement.bind(first + FirstRemainder + k, remainders[size_t(k)]);
        statement.bind(first + FirstGrant + k, int64_t(grants[size_t(k)]));
    }
    statement.bind(first + RefListLayout::Enabled, this->Enabled);
}

void RefListRow::bindForUpdate(Statement &statement) const
{
    // same parameter numbering as bindAll: ordinal i goes to ?(i + 1), AutoCode to ?1
    bindAll(statement, 1);
}
