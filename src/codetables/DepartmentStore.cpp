/*
 * Reads and writes the organisation's row of DEPARTMENT, with the column list taken from
 * BaseSchema and cached on first use. load selects those columns from the lowest-rowid row. save
 * updates that row with numbered parameters and, when no row changed, inserts the same values as a
 * new row.
 */
#include "codetables/DepartmentStore.h"

#include "storage/BaseSchema.h"
#include "storage/Database.h"

#include <stdexcept>

// DEPARTMENT has no key of its own: the organisation's row is the first one written, in rowid order.
namespace DepartmentStore {

namespace {

const QString Table = QStringLiteral("DEPARTMENT");

const QStringList &fields()
{
    static const QStringList names = BaseSchema::table(Table).fieldNames();
    return names;
}

} // namespace

QStringList load(Database &base)
{
    QStringList values(FieldCount);
    if (!base.tableExists(Table))
        return values;
    // Reads FieldCount columns in schema order; when there is no row, the values stay empty.
    Statement query = base.prepare(QStringLiteral("SELECT %1 FROM DEPARTMENT ORDER BY rowid LIMIT 1").arg(TableSchema::fieldList(fields())));
    if (query.step())
        for (int i = 0; i < FieldCount; ++i)
            values[i] = query.text(i);
    return values;
}

void save(Database &base, const QStringList &values)
{
    if (values.size() != fields().size())
        throw std::invalid_argument("DEPARTMENT takes one value per field");
    QStringList assignments;
    QStringList marks;
    for (int i = 0; i < fields().size(); ++i) {
        // With seven fields this builds the quoted name = ?1 up to ?7, and the marks ?1 to ?7 for
        // the insert.
        assignments << quoteIdentifier(fields()[i]) + QStringLiteral(" = ?") + QString::number(i + 1);
        marks << QStringLiteral("?") + QString::number(i + 1);
    }
    Statement update = base.prepare(QStringLiteral("UPDATE DEPARTMENT SET %1 WHERE rowid = (SELECT MIN(rowid) FROM DEPARTMENT)")
                                        .arg(assignments.join(QStringLiteral(", "))));
    for (int i = 0; i < values.size(); ++i)
        update.bind(i + 1, values[i]);
    update.run();
    // Zero changes means the subquery found no row, so the table is empty and the insert below
    // becomes its first row.
    if (base.changes() > 0)
        return;
    // the window edits the one row; data made elsewhere may lack it
    Statement insert = base.prepare(QStringLiteral("INSERT INTO DEPARTMENT (%1) VALUES (%2)")
                                        .arg(TableSchema::fieldList(fields()), marks.join(QStringLiteral(", "))));
    for (int i = 0; i < values.size(); ++i)
        insert.bind(i + 1, values[i]);
    insert.run();
}

} // namespace DepartmentStore
