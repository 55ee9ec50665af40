/*
 * Checks MonthListStore::rewriteRows against a real month file built in a temporary folder. fill
 * writes a RefList table whose codes are stored out of code order, and stored snapshots the rows
 * in the order forEachRow yields them. Each test takes a snapshot before the rewrite and one
 * after, then compares them index by index. The first test checks which rows reach the row
 * callback, what the progress callback last reports and which values persist. The second makes the
 * database abort one update and checks that the uncommitted transaction leaves no row changed.
 */
#include "payroll/MonthListStore.h"
#include "storage/Database.h"
#include "storage/SharedTables.h"
#include "storage/StorageError.h"
#include "storage/TableSchema.h"
#include "storage/Transaction.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Column position 7, the one fill sets to i and the tests double or overwrite.
constexpr int Doubled = 7;

Amount twice(Amount value)
{
    // Works on the raw tick count, so the doubled value is compared exactly, with no rounding
    // through whole units.
    return Amount::fromTicks(value.ticks() * 2);
}

// A month file whose rows hold code 100 + i, in a shuffled code order, and column 7 = i.
void fill(Database &file, int rows, int duplicateOf)
{
    TableSchema::create(file, {SharedTables::refList()});
    Transaction transaction(file);
    Statement insert = file.prepare(RefListRow::insertSql());
    auto add = [&](int i, int code) {
        RefListRow row;
        row.AutoCode = i;
        row.HandyCode = code;
        row.setColumn(Doubled, Amount::fromWhole(i));
        // Resetting lets the one prepared statement be bound and run again for each row.
        insert.reset();
        row.bindAll(insert);
        insert.run();
    };
    // 7919 is prime, so for 10 or 2500 rows the remainders hit 0..rows-1 once each. With 10 rows,
    // i = 1 gives code 109 and i = 10 gives code 100.
    for (int i = 1; i <= rows; ++i)
        add(i, 100 + (i * 7919) % rows); // every code once, not in code order
    // The extra row gets AutoCode rows + 1, is inserted after all others, and repeats an existing
    // code.
    if (duplicateOf > 0)
        add(rows + 1, duplicateOf);
    transaction.commit();
}

std::vector<RefListRow> stored(Database &file)
{
    std::vector<RefListRow> rows;
    MonthListStore(file).forEachRow([&](const RefListRow &row) { rows.push_back(row); });
    return rows;
}

} // namespace

class MonthListStoreTest : public QObject
{
    Q_OBJECT
private slots:
    // Only the chosen employees' rows are handed out, each once, across batch boundaries; rows
    // change refuses keep their values; table order and every other row stay as they were.
    void rewritesOnlyChosenRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one batch") << 10;
        QTest::newRow("batches and a part") << 2500;
    }

    void rewritesOnlyChosenRows()
    {
        QFETCH(int, rows);
        QTemporaryDir dir;
        Database file(dir.filePath(QStringLiteral("list.MDB")), Database::Mode::Create);
        // 103 is odd, so neither it nor its duplicate is among the even codes chosen below.
        const int duplicate = 100 + 3;
        fill(file, rows, duplicate);
        const std::vector<RefListRow> before = stored(file);

        std::vector<int32_t> codes;
        // Even codes only. With 10 rows: 100, 102, 104, 106, 108, then 99999, six codes in all.
        for (int code = 100; code < 100 + rows; code += 2)
            codes.push_back(code);
        codes.push_back(99999); // no such employee
        std::vector<int32_t> handed;
        int64_t lastDone = 0, lastTotal = 0;
        Transaction transaction(file);
        MonthListStore(file).rewriteRows(
            codes,
            [&](RefListRow &row) {
                handed.push_back(row.HandyCode);
                row.setColumn(Doubled, twice(row.column(Doubled)));
                return row.HandyCode % 4 != 0; // multiples of four are refused
            },
            [&](int64_t done, int64_t total) {
                lastDone = done;
                lastTotal = total;
            });
        transaction.commit();

        // With 10 rows, five codes reach the callback: 99999 matches no row, and no chosen code
        // has a second row.
        QCOMPARE(int(handed.size()), int(codes.size()) - 1);
        // Progress counts requested codes, the missing one included, so done and total both end at
        // 6 for 10 rows.
        QCOMPARE(lastDone, int64_t(codes.size()));
        QCOMPARE(lastTotal, int64_t(codes.size()));
        const std::vector<RefListRow> after = stored(file);
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            const RefListRow &was = before[i];
            // Comparing by index also checks that rewriting keeps every row in its place.
            const bool first = i + 1 < after.size(); // the duplicate is the last row
            // With 10 rows, only 102 and 106 come back doubled. 100, 104 and 108 were handed over
            // and doubled, but refused, so their stored values must stay as they were.
            const bool changed = first && was.HandyCode % 2 == 0 && was.HandyCode % 4 != 0;
            QCOMPARE(after[i].HandyCode, was.HandyCode);
            QCOMPARE(after[i].AutoCode, was.AutoCode);
            QCOMPARE(after[i].column(Doubled), changed ? twice(was.column(Doubled)) : was.column(Doubled));
        }
    }

    // A write refused half-way leaves, after the rollback, every row as it was.
    void refusedWriteLeavesRows()
    {
        QTemporaryDir dir;
        Database file(dir.filePath(QStringLiteral("list.MDB")), Database::Mode::Create);
        fill(file, 3000, 0);
        const std::vector<RefListRow> before = stored(file);
        // The trigger aborts only the update of code 2000, which the test expects to surface from
        // rewriteRows as a StorageError.
        file.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON RefList WHEN new.HandyCode = 2000 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        std::vector<int32_t> codes;
        // Codes 100..3099 cover every one of the 3000 rows fill wrote.
        for (int code = 100; code < 3100; ++code)
            codes.push_back(code);
        bool refused = false;
        try {
            // Declared inside try, so the exception leaves its scope before commit. The checks
            // below expect every row, including any written before the abort, to be back as it
            // was.
            Transaction transaction(file);
            MonthListStore(file).rewriteRows(codes, [](RefListRow &row) {
                row.setColumn(Doubled, Amount::fromWhole(-1));
                return true;
            });
            transaction.commit();
        } catch (const StorageError &) {
            refused = true;
        }
        QVERIFY(refused);
        const std::vector<RefListRow> after = stored(file);
        QCOMPARE(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            QCOMPARE(after[i].column(Doubled), before[i].column(Doubled));
    }
};

DOLVIRA_TEST_CLASS(MonthListStoreTest)
#include "MonthListStoreTest.moc"
