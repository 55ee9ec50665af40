/*
 * Small set-ups for the loan tests. Some write straight to the base database. grant saves through
 * LoanGrantDetail. The read helpers return rows as text, or one reference-list value, for
 * comparison.
 */
#include "LoanFixture.h"

#include "loans/LoanGrantDetail.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"
#include "support/TestDataFolder.h"

#include <QtTest>

namespace LoanFixture {

void activateDeduction(Database &base, int position, const QString &name)
{
    // The position is written to HandyCode and is also the AutoCode it matches on.
    Statement update = base.prepare(QStringLiteral("UPDATE RefTitles SET Name = ?2, HandyCode = ?1, Activity = 1 WHERE AutoCode = ?1"));
    update.bind(1, position).bind(2, name).run();
    // Exactly one row must change, so the position has to exist in RefTitles already.
    QCOMPARE(base.changes(), 1);
}

void addType(Database &base, const QString &name, const QString &kind, int columnCode)
{
    Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM VamType"));
    count.step();
    Statement insert = base.prepare(QStringLiteral("INSERT INTO VamType (AutoCode, Name, Type, ColumnCode) VALUES (?1, ?2, ?3, ?4)"));
    // The new AutoCode is the row count plus 1, so types added in turn are numbered 1, 2, 3 and so
    // on. This holds only while the table's codes have no gaps.
    insert.bind(1, count.int64(0) + 1).bind(2, name).bind(3, kind).bind(4, columnCode).run();
}

void grant(TestDataFolder &folder, int32_t number, int32_t employee, int typeIndex, const QString &remainder)
{
    LoanGrant placeholder;
    placeholder.HandyCode = number;
    // The placeholder carries only the grant number. The type, the employee and the amounts come
    // from the detail's own steps below.
    LoanGrantDetail detail(folder.context(), placeholder, true);
    detail.chooseType(typeIndex);
    QVERIFY(detail.lookUpEmployee(QString::number(employee)));
    // Every grant made here has base 1000000 and share 50000; only the remainder varies.
    QVERIFY(detail.save(QStringLiteral("1000000"), QStringLiteral("50000"), remainder));
}

QStringList snapshot(Database &base, const QString &table)
{
    // Rows come in rowid order, so two snapshots compare row by row.
    Statement query = base.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdentifier(table)));
    QStringList rows;
    while (query.step()) {
        QStringList fields;
        for (int i = 0; i < query.columnCount(); ++i)
            fields << query.value(i).toString();
        rows << fields.join(u'|');
    }
    return rows;
}

qlonglong refListValue(Database &base, int32_t employee, int ordinal)
{
    Statement query = base.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = ?1"));
    query.bind(1, employee);
    // Returns -1 when the employee has no row, which keeps it apart from a stored 0.
    if (!query.step())
        return -1;
    return RefListRow::read(query).valueAt(ordinal).toLongLong();
}

} // namespace LoanFixture
