/*
 * Fills a TestDataFolder for the printing tests: register rows in Employee, month files copied
 * from the month template together with their History row, reference-list rows in the base, and
 * definition rows in REPORT or Fish_Def. Month and reference rows share insertRows, which copies
 * each employee's names from the register at that moment, so later register changes do not reach
 * them. workField and whole read back the work tables the print code fills.
 */
#include "PrintFixture.h"

#include "common/Amount.h"
#include "payroll/HistoryStore.h"
#include "storage/AtomicFile.h"
#include "storage/Database.h"
#include "storage/Statement.h"
#include "storage/Transaction.h"

#include <QtTest>

namespace PrintFixture {

namespace {

// Maps each register code to its name and family name; a repeated code keeps the last one read.
QHash<int, std::pair<QString, QString>> names(TestDataFolder &folder)
{
    QHash<int, std::pair<QString, QString>> byCode;
    Statement query = folder.base().prepare(QStringLiteral("SELECT HandyCode, Name, Family_Name FROM Employee"));
    while (query.step())
        byCode.insert(int(query.int64(0)), {query.text(1), query.text(2)});
    return byCode;
}

void insertRows(Database &db, TestDataFolder &folder, const QList<MonthRow> &rows)
{
    // A code missing from the register gets empty names from value().
    const auto byCode = names(folder);
    Transaction together(db);
    // AutoCode counts from 1 in each call, in row order.
    int autoCode = 0;
    for (const MonthRow &row : rows) {
        QString columns, marks;
        // QMap iterates by ascending key and the bind loops below walk the same maps in the same
        // order, so each C<position> or Remain<slot> column meets its own value; e.g. values {1:
        // 100, 9: 900} add ", C1, C9".
        for (auto it = row.values.cbegin(); it != row.values.cend(); ++it) {
            columns += QStringLiteral(", C%1").arg(it.key());
            marks += QStringLiteral(", ?");
        }
        for (auto it = row.remainders.cbegin(); it != row.remainders.cend(); ++it) {
            columns += QStringLiteral(", Remain%1").arg(it.key());
            marks += QStringLiteral(", ?");
        }
        // Enabled is always 1, the literal placed ahead of the %2 marks.
        Statement insert = db.prepare(QStringLiteral("INSERT INTO RefList (AutoCode, HandyCode, Name, Family_Name, Enabled%1) VALUES (?, ?, ?, ?, 1%2)")
                                          .arg(columns, marks));
        insert.bind(1, ++autoCode).bind(2, row.code).bind(3, byCode.value(row.code).first).bind(4, byCode.value(row.code).second);
        int index = 5;
        for (int64_t value : row.values)
            insert.bind(index++, Amount::fromWhole(value));
        for (int64_t value : row.remainders)
            insert.bind(index++, Amount::fromWhole(value));
        insert.run();
    }
    // All rows of one call are committed together.
    together.commit();
}

} // namespace

// Register rows with a fixed father name, dates, insurance number 77, empty ID number and Enabled
// 1; AutoCode counts from 1 in each call and no transaction is opened.
void addEmployees(TestDataFolder &folder, const QList<Employee> &people)
{
    int autoCode = 0;
    for (const Employee &p : people) {
        Statement insert = folder.base().prepare(QStringLiteral(
            "INSERT INTO Employee (AutoCode, HandyCode, Name, Family_Name, Father_Name, Birth_Date, Entry_Date, Job_Name, Place_Name, "
            "Flow_Number, InsuranceNumber, ID_Number, Enabled) VALUES (?, ?, ?, ?, 'حسن', '1360/05/09', '1390/01/15', ?, ?, ?, '77', '', 1)"));
        insert.bind(1, ++autoCode).bind(2, p.code).bind(3, p.name).bind(4, p.familyName).bind(5, p.job).bind(6, p.place).bind(7, p.flow);
        insert.run();
    }
}

void addMonth(TestDataFolder &folder, int year, int month, const QList<MonthRow> &rows)
{
    const QString path = folder.paths().monthFile(year, month);
    // QVERIFY returns from addMonth if the copy fails, so no rows and no History entry follow.
    QVERIFY(AtomicFile::copy(folder.paths().monthTemplate(), path));
    Database file(path);
    insertRows(file, folder, rows);
    HistoryStore::append(folder.base(), year, month, 1);
}

void addReference(TestDataFolder &folder, const QList<int> &codes)
{
    // Reference rows carry no figures or remainders.
    QList<MonthRow> rows;
    for (int code : codes)
        rows.push_back({code, {}, {}});
    insertRows(folder.base(), folder, rows);
}

void addDefinition(TestDataFolder &folder, const QString &table, int number, const QString &name, const QMap<QString, int> &columns)
{
    QString fields, marks;
    // Field names are spliced into the SQL, and values are bound in the same QMap key order as the
    // column list.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        fields += QStringLiteral(", ") + it.key();
        marks += QStringLiteral(", ?");
    }
    Statement insert = folder.base().prepare(QStringLiteral("INSERT INTO %1 (AutoNumber, Name%2) VALUES (?, ?%3)").arg(table, fields, marks));
    insert.bind(1, number).bind(2, name);
    int index = 3;
    for (int value : columns)
        insert.bind(index++, value);
    insert.run();
}

QVariant workField(TestDataFolder &folder, const QString &table, int row, const QString &field)
{
    // Offset row − 1 makes row 1 the first row in rowid order; field and table are spliced in.
    Statement query = folder.base().prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1 OFFSET ?1").arg(field, table));
    query.bind(1, row - 1);
    // A missing row gives an invalid QVariant.
    return query.step() ? query.value(0) : QVariant();
}

int64_t whole(const QVariant &ticks)
{
    // Stored values are ticks; dividing by Amount::Scale gives whole units, truncating. A null
    // field converts to 0.
    return Amount::fromTicks(ticks.toLongLong()).ticks() / Amount::Scale;
}

} // namespace PrintFixture
