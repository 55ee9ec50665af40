/*
 * Checks that a RefList row keeps the same column order wherever it is stored, and how a newly
 * created employee row starts out. sampleRow gives every field a distinct value. checkOrdinals
 * inserts that row through RefListRow's own insert SQL. It then reads the row back twice: once by
 * raw column number and once through RefListRow::read. The same check runs on the base database
 * and on a month file copied from the month template, so both schemas must share one layout.
 */
#include "personnel/EmployeeRepository.h"
#include "storage/AtomicFile.h"
#include "storage/Database.h"
#include "storage/RefListRow.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QtTest>

// The reference-list row keeps its ordinal layout in the base database and in month files.
class RefListRowTest : public QObject
{
    Q_OBJECT

private:
    // Each field gets its own value, so a column read from the wrong position fails the comparison
    // instead of matching by chance.
    static RefListRow sampleRow()
    {
        RefListRow row;
        row.AutoCode = 3;
        row.HandyCode = 1207;
        row.Name = QStringLiteral("علي");
        row.Family_Name = QStringLiteral("ماهري");
        row.Staff_Code = 7;
        // Position p holds p*10000+1 ticks, for example 10001 at position 1 and 2000001 at
        // position 200; no two positions are equal.
        for (int p = 1; p <= RefListLayout::ColumnCount; ++p)
            row.setColumn(p, Amount::fromTicks(p * 10000 + 1));
        // Slot k holds remainder 500+k and grant 90+k; the raw reads below put slots 0 to 6 at
        // ordinals 205 to 211 and 212 to 218.
        for (int k = 0; k < RefListLayout::LoanSlots; ++k) {
            row.remainders[size_t(k)] = Amount::fromWhole(500 + k);
            row.grants[size_t(k)] = 90 + k;
        }
        // False is set on purpose, so a column that comes back with its default of true is caught.
        row.Enabled = false;
        return row;
    }

    // Writes the row through its own SQL, then reads it back by raw ordinal.
    static void checkOrdinals(Database &db)
    {
        const RefListRow row = sampleRow();
        // The row is written through its own insertSql and bindAll, so these two must agree with
        // the table's column order.
        Statement insert = db.prepare(RefListRow::insertSql());
        row.bindAll(insert);
        insert.run();
        Statement raw = db.prepare(QStringLiteral("SELECT * FROM RefList WHERE HandyCode = 1207"));
        QVERIFY(raw.step());
        // SELECT * returns every table column, so this count ties the table's width to the
        // layout's FieldCount.
        QCOMPARE(raw.columnCount(), RefListLayout::FieldCount);
        QCOMPARE(raw.int64(0), 3);
        // The five fields from AutoCode to Staff_Code come first, so column position p sits at
        // ordinal p+4.
        QCOMPARE(raw.amount(5), Amount::fromTicks(10001));          // position 1
        // 191*10000+1 = 1910001 ticks, at ordinal 191+4 = 195.
        QCOMPARE(raw.amount(195), Amount::fromTicks(1910001));      // the days column, position 191
        QCOMPARE(raw.amount(204), Amount::fromTicks(2000001));      // position 200
        QCOMPARE(raw.amount(205), Amount::fromWhole(500));          // slot 0 remainder
        QCOMPARE(raw.amount(211), Amount::fromWhole(506));
        QCOMPARE(raw.int64(212), 90);                               // slot 0 grant
        QCOMPARE(raw.int64(218), 96);
        // After the 200 positions and the two groups of slots comes the Enabled flag, written as
        // false by sampleRow.
        QCOMPARE(raw.boolean(219), false);
        Statement typed = db.prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = 1207"));
        QVERIFY(typed.step());
        const RefListRow back = RefListRow::read(typed);
        // The typed read must give back every field exactly as written, so read, selectSql and
        // valueAt share the insert's order.
        for (int ordinal = 0; ordinal < RefListLayout::FieldCount; ++ordinal)
            QCOMPARE(back.valueAt(ordinal), row.valueAt(ordinal));
    }

private slots:
    void ordinalsInBaseDatabase()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        checkOrdinals(folder.base());
    }

    void ordinalsInMonthFile()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // The month file starts as a copy of the month template, so its RefList table is the one
        // the template defines.
        const QString month = folder.paths().monthFile(1401, 2);
        QVERIFY(AtomicFile::copy(folder.paths().monthTemplate(), month));
        Database db(month);
        checkOrdinals(db);
    }

    void newEmployeeRowIsZeroAndFree()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // A staff group exists, but the new row's Staff_Code still comes out as 0 below, not this
        // group's code.
        folder.base().execute(QStringLiteral("INSERT INTO StaffGroup (AutoCode, HandyCode, Name) VALUES (1, 4, 'x')"));
        // An existing row with AutoCode 41 shows how create picks the next AutoCode.
        folder.base().execute(QStringLiteral("INSERT INTO RefList (AutoCode, HandyCode, Enabled) VALUES (41, 9, 1)"));
        QVERIFY(EmployeeRepository(folder.base()).create(12));
        Statement query = folder.base().prepare(RefListRow::selectSql() + QStringLiteral(" WHERE HandyCode = 12"));
        QVERIFY(query.step());
        const RefListRow row = RefListRow::read(query);
        // 41 is the only existing AutoCode, so the new row gets 41+1 = 42.
        QCOMPARE(row.AutoCode, 42);   // one more than the greatest
        QCOMPARE(row.Name, QStringLiteral("-"));
        QCOMPARE(row.Family_Name, QStringLiteral("-"));
        QCOMPARE(row.Staff_Code, 0);
        QVERIFY(row.Enabled);
        for (int p = 1; p <= RefListLayout::ColumnCount; ++p)
            QCOMPARE(row.column(p), Amount());
        for (int k = 0; k < RefListLayout::LoanSlots; ++k)
            QCOMPARE(row.grants[size_t(k)], 0);
    }
};

DOLVIRA_TEST_CLASS(RefListRowTest)

#include "RefListRowTest.moc"
