/*
 * Seeds and reads back a test data folder's files directly, below the application's own stores.
 * person builds employees for TestOrganisation, while setGroupColumn and addGrant write SQL
 * straight into a group file and the base database. remained, monthRows, snapshot and fileBytes
 * read results back for assertions. A test seeds first, runs the code under test, then compares
 * these readings.
 */
#include "MonthlyFixture.h"

#include "payroll/MonthFile.h"
#include "payroll/MonthListStore.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace MonthlyFixture {

TestOrganisation::Person person(int code, int group, const QMap<int, qint64> &values, bool enabled)
{
    // Name and family are the fixed text plus the code, so a search for the family text followed
    // by 1002 finds employee 1002.
    return {.code = code,
            .name = QStringLiteral("نام%1").arg(code),
            .family = QStringLiteral("خانواده%1").arg(code),
            .group = group,
            .columns = values,
            .enabled = enabled};
}

void setGroupColumn(TestDataFolder &folder, int group, int position, const QString &state, std::optional<int> formul,
                    int table, std::optional<double> compareTable)
{
    // Each group keeps its columns in its own file, so the update goes there and not to the base
    // database.
    Database file(folder.paths().groupFile(group));
    // The RefTitles row is picked by AutoCode equal to the column position, and Activity is forced
    // to 1 so the column counts as switched on.
    Statement update = file.prepare(QStringLiteral(
        "UPDATE RefTitles SET Activity = 1, State = ?1, Formul = ?2, \"Table\" = ?3, CompareTable = ?4 WHERE AutoCode = ?5"));
    update.bind(1, state);
    // An absent optional is written as NULL rather than 0, so code reading Formul can tell "none"
    // from a formula numbered 0.
    formul ? update.bind(2, *formul) : update.bindNull(2);
    update.bind(3, table);
    compareTable ? update.bind(4, *compareTable) : update.bindNull(4);
    update.bind(5, position).run();
}

void addGrant(TestDataFolder &folder, int grant, int employee, int type, int column, bool loan, std::optional<qint64> share,
              qint64 remained)
{
    Database &base = folder.base();
    // AutoCode is the row count plus one, which stays unique only while rows are added through
    // here and none are deleted.
    Statement insert = base.prepare(QStringLiteral(
        "INSERT INTO VamDeliver (AutoCode, HandyCode, Date, EmployeeCode, VamTypeCode, ColumnCode, IncDecType, BaseValue, "
        "ShareValue, RemainedValue) VALUES ((SELECT COUNT(*) FROM VamDeliver) + 1, ?1, ' 1400/01/01', ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    insert.bind(1, grant).bind(2, employee).bind(3, type).bind(4, column);
    insert.bind(5, loan ? QStringLiteral("وام") : QStringLiteral("پس انداز"));
    // BaseValue and RemainedValue both get `remained`, so the grant starts with nothing yet paid
    // off.
    insert.bind(6, Amount::fromWhole(remained));
    share ? insert.bind(7, Amount::fromWhole(*share)) : insert.bindNull(7);
    insert.bind(8, Amount::fromWhole(remained));
    insert.run();
    // Reference-row slots count from 0: type 1 writes Grant0 and Remain0, which a month row later
    // shows as remainders[0].
    base.prepare(QStringLiteral("UPDATE RefList SET Grant%1 = ?1, Remain%1 = ?2 WHERE HandyCode = ?3").arg(type - 1))
        .bind(1, grant).bind(2, Amount::fromWhole(remained)).bind(3, employee).run();
}

qint64 remained(TestDataFolder &folder, int grant)
{
    Statement row = folder.base().prepare(QStringLiteral("SELECT RemainedValue FROM VamDeliver WHERE HandyCode = ?1"));
    row.bind(1, grant);
    // -1 marks a grant code with no row; otherwise the stored amount is rounded half-even to a
    // whole number.
    return row.step() ? row.amount(0).roundedHalfEven() : -1;
}

std::vector<RefListRow> monthRows(TestDataFolder &folder, int year, int month)
{
    // Read-only, so collecting the rows cannot change the file a later snapshot hashes.
    Database file = MonthFile::open(folder.paths(), {0, year, month, 30}, Database::Mode::ReadOnly);
    std::vector<RefListRow> rows;
    MonthListStore(file).forEachRow([&](const RefListRow &row) { rows.push_back(row); });
    return rows;
}

// One line per history entry (H), grant remainder (G) and posting (P), each in rowid order, then
// an SHA-1 of every file in the lists folder (F), sorted by name and including hidden files. Two
// equal snapshots mean none of these changed.
QString snapshot(TestDataFolder &folder)
{
    QStringList parts;
    Statement history = folder.base().prepare(QStringLiteral("SELECT AutoCode, Year, Month, Day FROM History ORDER BY rowid"));
    while (history.step())
        parts << QStringLiteral("H %1 %2/%3/%4").arg(history.int64(0)).arg(history.int64(1)).arg(history.int64(2)).arg(history.int64(3));
    Statement grants = folder.base().prepare(QStringLiteral("SELECT HandyCode, RemainedValue FROM VamDeliver ORDER BY rowid"));
    while (grants.step())
        parts << QStringLiteral("G %1 %2").arg(grants.int64(0)).arg(grants.int64(1));
    Statement postings = folder.base().prepare(QStringLiteral("SELECT ListAutoCode, HandyCode, Delta FROM VamPosting ORDER BY rowid"));
    while (postings.step())
        parts << QStringLiteral("P %1 %2 %3").arg(postings.int64(0)).arg(postings.int64(1)).arg(postings.int64(2));
    const QDir lists(folder.paths().listsDir());
    for (const QString &name : lists.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(lists.filePath(name));
        // If the file cannot be opened, readAll yields no bytes and the line holds the hash of
        // empty content.
        file.open(QIODevice::ReadOnly);
        parts << QStringLiteral("F %1 %2").arg(name, QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()));
    }
    return parts.join(u'\n');
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace MonthlyFixture
