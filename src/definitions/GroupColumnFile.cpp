#include "definitions/GroupColumnFile.h"

#include "definitions/CalculationTexts.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"

#include <QFile>

namespace {

const char *const selectColumns =
    "SELECT AutoCode, HandyCode, Name, Activity, State, Formul, \"Table\", CompareTable FROM RefTitles";

GroupColumn readColumn(const Statement &row)
{
    GroupColumn column;
    column.AutoCode = int(row.int64(0));
    column.HandyCode = int(row.int64(1));
    column.Name = row.text(2);
    column.Activity = row.boolean(3);
    column.State = row.text(4);
    if (!row.isNull(5))
        column.Formul = int(row.int64(5));
    column.Table = int(row.int64(6));
    if (!row.isNull(7))
        column.CompareTable = row.real(7);
    return column;
}

} // namespace

GroupColumnFile::GroupColumnFile(const QString &path)
{
    // Opening a missing file would create an empty one.
    if (!QFile::exists(path))
        throw StorageError(QStringLiteral("missing group file %1").arg(path));
    m_db = Database(path);
}

std::vector<GroupColumn> GroupColumnFile::columns()
{
    std::vector<GroupColumn> all;
    Statement rows = m_db.prepare(QString::fromLatin1(selectColumns) + QStringLiteral(" ORDER BY AutoCode"));
    while (rows.step())
        all.push_back(readColumn(rows));
    return all;
}

std::optional<GroupColumn> GroupColumnFile::column(int position)
{
    Statement row = m_db.prepare(QString::fromLatin1(selectColumns) + QStringLiteral(" WHERE AutoCode = ?1"));
    row.bind(1, position);
    if (!row.step())
        return std::nullopt;
    return readColumn(row);
}

void GroupColumnFile::writeSettings(const GroupColumn &column)
{
    Statement update = m_db.prepare(QStringLiteral(
        "UPDATE RefTitles SET State = ?1, Formul = ?2, \"Table\" = ?3, CompareTable = ?4 WHERE AutoCode = ?5"));
    update.bind(1, column.State);
    if (column.Formul)
        update.bind(2, *column.Formul);
    else
        update.bindNull(2);
    update.bind(3, column.Table);
    if (column.CompareTable)
        update.bind(4, *column.CompareTable);
    else
        update.bindNull(4);
    update.bind(5, column.AutoCode);
    update.run();
}

void GroupColumnFile::writeFormul(Database &db, const QString &schema, int position, int formul)
{
    db.prepare(QStringLiteral("UPDATE %1.RefTitles SET Formul = ?1 WHERE AutoCode = ?2").arg(quoteIdentifier(schema)))
        .bind(1, formul)
        .bind(2, position)
        .run();
}

void GroupColumnFile::syncWithBase(Database &base)
{
    Transaction transaction(m_db);
    Statement baseRows = base.prepare(QStringLiteral("SELECT AutoCode, HandyCode, Name, Activity FROM RefTitles ORDER BY AutoCode"));
    Statement update = m_db.prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = ?2, Activity = ?3 WHERE AutoCode = ?4"));
    while (baseRows.step()) {
        if (!baseRows.boolean(3))
            continue;
        update.bind(1, baseRows.int64(1)).bind(2, baseRows.text(2)).bind(3, true).bind(4, baseRows.int64(0));
        update.run();
    }
    // The window shows the first five and the last ten positions as monthly variables whether
    // or not a way was ever saved, and the variable boxes and the correction window look for
    // that way: store it, so what is shown is what the file holds. A way saved by other means
    // is left as it is.
    const QString monthly = CalculationTexts::WayMonthlyVariable();
    const QString fixedWay = QStringLiteral("(AutoCode <= ?1 OR AutoCode >= ?2)");
    m_db.prepare(QStringLiteral("UPDATE RefTitles SET State = ?3 WHERE %1 AND Activity <> 0 AND RTRIM(COALESCE(State, '')) = ''")
                     .arg(fixedWay))
        .bind(1, LastFixedFirstPosition).bind(2, FirstFixedLastPosition).bind(3, monthly).run();
    m_db.prepare(QStringLiteral("UPDATE RefTitles SET State = NULL WHERE %1 AND COALESCE(Activity, 0) = 0 AND RTRIM(State) = ?3").arg(fixedWay))
        .bind(1, LastFixedFirstPosition).bind(2, FirstFixedLastPosition).bind(3, monthly).run();
    transaction.commit();
}
