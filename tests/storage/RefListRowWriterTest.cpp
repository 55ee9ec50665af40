/*
 * Checks RefListRowWriter on a fresh RefList table inside an open Transaction: rows handed to
 * add() must all be in the table, in the order given, once finish() returns, and an insert the
 * database refuses must reach the caller as a StorageError.
 */
#include "storage/Database.h"
#include "storage/RefListRowWriter.h"
#include "storage/SharedTables.h"
#include "storage/StorageError.h"
#include "storage/TableSchema.h"
#include "storage/Transaction.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Row n has AutoCode n, HandyCode 5000 + n and amount n in column 1, which reads back as field C1;
// row 7 gives 7, 5007 and 7.
RefListRow numbered(int number)
{
    RefListRow row;
    row.AutoCode = number;
    row.HandyCode = 5000 + number;
    row.setColumn(1, Amount::fromWhole(number));
    return row;
}

} // namespace

class RefListRowWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void writesEveryRowInOrder_data()
    {
        QTest::addColumn<int>("rows");
        // With no rows, finish() must still work on a writer that was never given anything.
        QTest::newRow("none") << 0;
        QTest::newRow("less than a batch") << 3;
        QTest::newRow("many batches and a part") << 3000;
    }

    void writesEveryRowInOrder()
    {
        QFETCH(int, rows);
        QTemporaryDir dir;
        Database file(dir.filePath(QStringLiteral("list.MDB")), Database::Mode::Create);
        TableSchema::create(file, {SharedTables::refList()});
        Transaction transaction(file);
        RefListRowWriter writer(file);
        for (int i = 1; i <= rows; ++i)
            writer.add(numbered(i));
        // finish() comes before commit(), so the rows are written inside the transaction.
        writer.finish();
        transaction.commit();

        // rowid order shows insertion order, and expected counts the rows, so a missing or extra
        // row fails the final compare.
        Statement read = file.prepare(QStringLiteral("SELECT AutoCode, HandyCode, C1 FROM RefList ORDER BY rowid"));
        int expected = 0;
        while (read.step()) {
            ++expected;
            QCOMPARE(read.int64(0), expected);
            QCOMPARE(read.int64(1), 5000 + expected);
            QCOMPARE(read.amount(2), Amount::fromWhole(expected));
        }
        QCOMPARE(expected, rows);
    }

    // A refused insert stops the writer; the caller learns it as the storage error, whether it
    // is still adding rows or finishing, and nothing hangs.
    void refusedRowReachesTheCaller()
    {
        QTemporaryDir dir;
        Database file(dir.filePath(QStringLiteral("list.MDB")), Database::Mode::Create);
        TableSchema::create(file, {SharedTables::refList()});
        // The trigger aborts only the insert of AutoCode 700, part way through the rows.
        file.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON RefList WHEN NEW.AutoCode = 700 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        Transaction transaction(file);
        bool thrown = false;
        try {
            RefListRowWriter writer(file);
            // 100000 rows go far past 700, so the refusal may surface in add() or in finish();
            // either way it must be caught below.
            for (int i = 1; i <= 100000; ++i)
                writer.add(numbered(i));
            writer.finish();
        } catch (const StorageError &error) {
            thrown = true;
            QVERIFY(error.message().contains(QStringLiteral("refused")));
        }
        QVERIFY(thrown);
    }
};

DOLVIRA_TEST_CLASS(RefListRowWriterTest)

#include "RefListRowWriterTest.moc"
