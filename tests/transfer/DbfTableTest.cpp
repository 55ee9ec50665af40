/*
 * Checks that DbfTable writes dBASE tables byte for byte. A table is built from field definitions
 * (name, type, width, decimals), records are appended, and setters by field name fill them; a
 * setter returns false for a wrong type, an unknown name or a value that does not fit. toBytes
 * takes the date for the header, and parse or readFile reads the bytes back. Two outside readers
 * also open a written file to confirm that other programs see the same fields and values.
 */
#include "ExternalDbfReaders.h"
#include "support/TestRegistry.h"

#include "storage/AtomicFile.h"
#include "storage/DbfTable.h"
#include "storage/StorageError.h"

#include <QTemporaryDir>
#include <QtTest>

using ExternalDbfReaders::Reading;

class DbfTableTest : public QObject
{
    Q_OBJECT
private:
    // One field of each supported type: text, two numbers (one with decimals), a date and a
    // logical.
    static DbfTable sample()
    {
        return DbfTable({{"NAME", 'C', 12, 0}, {"AMOUNT", 'N', 10, 2}, {"DAYS", 'N', 3, 0}, {"PAID_ON", 'D', 8, 0}, {"ACTIVE", 'L', 1, 0}});
    }

private slots:
    void headerAndRecordBytes()
    {
        DbfTable table = sample();
        const int r = table.appendRecord();
        // The lower-case "name" still finds NAME, as the bytes of the record show.
        QVERIFY(table.setText(r, "name", "AB"));
        QVERIFY(table.setNumber(r, "AMOUNT", Amount::fromTicks(-12345)));   // -1.2345 → -1.23
        QVERIFY(table.setNumber(r, "DAYS", Amount::fromWhole(31)));
        QVERIFY(table.setDate(r, "PAID_ON", QDate(2022, 4, 25)));
        QVERIFY(table.setLogical(r, "ACTIVE", true));
        // The date passed here goes into the header, not into any record.
        const QByteArray bytes = table.toBytes(QDate(2026, 12, 13));

        // A 32-byte header, one 32-byte descriptor per field and a terminating byte give 193; a
        // record is one flag byte plus the field widths, 35, and the file ends in one more byte.
        const int headerLength = 32 + 5 * 32 + 1;
        const int recordLength = 1 + 12 + 10 + 3 + 8 + 1;
        QCOMPARE(bytes.size(), headerLength + recordLength + 1);
        QCOMPARE(bytes.left(12), QByteArray::fromHex("037e0c0d01000000c1002300"));   // version, 126/12/13, 1 record, 193, 35
        // The second descriptor: the name padded with zeros to 11 bytes, the type, then width 10
        // and 2 decimals.
        QCOMPARE(bytes.mid(32 + 32, 18), QByteArray("AMOUNT\0\0\0\0\0N\0\0\0\0\x0a\x02", 18));
        QCOMPARE(bytes.at(headerLength - 1), '\x0d');
        // A blank deletion flag, text padded on the right, numbers padded on the left, the date as
        // yyyymmdd and T for true.
        QCOMPARE(bytes.mid(headerLength, recordLength), QByteArray(" " "AB          " "     -1.23" " 31" "20220425" "T"));
        QCOMPARE(bytes.back(), '\x1a');

        // and our own reader gives back what was written
        const DbfTable again = DbfTable::parse(bytes);
        QCOMPARE(again.recordCount(), 1);
        QCOMPARE(again.raw(0, "PAID_ON"), QByteArray("20220425"));
        QCOMPARE(again.fields().at(1).decimals, 2);
    }

    void valuesThatDoNotFit_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QByteArray>("stored");
        // AMOUNT is 10 wide with 2 decimals: 9999999.99 fills it exactly, while 10000000.00 needs
        // 11 and is refused. DAYS is 3 wide: -0.5 rounds to -1, -100 needs four places, and 999.5
        // rounds to 1000.
        QTest::newRow("widest positive") << QByteArray("AMOUNT") << qint64(9999999'9900) << true << QByteArray("9999999.99");
        QTest::newRow("one digit too many") << QByteArray("AMOUNT") << qint64(10000000'0000) << false << QByteArray("          ");
        QTest::newRow("half rounds away") << QByteArray("DAYS") << qint64(-5000) << true << QByteArray(" -1");
        QTest::newRow("sign takes a place") << QByteArray("DAYS") << qint64(-100'0000) << false << QByteArray("   ");
        QTest::newRow("rounding carries into width") << QByteArray("DAYS") << qint64(999'5000) << false << QByteArray("   ");
        QTest::newRow("lowest value") << QByteArray("AMOUNT") << std::numeric_limits<qint64>::min() << false << QByteArray("          ");
    }
    void valuesThatDoNotFit()
    {
        QFETCH(QByteArray, field);
        QFETCH(qint64, ticks);
        QFETCH(bool, fits);
        QFETCH(QByteArray, stored);
        DbfTable table = sample();
        const int r = table.appendRecord();
        QCOMPARE(table.setNumber(r, field, Amount::fromTicks(ticks)), fits);
        // A refused value leaves the field blank.
        QCOMPARE(table.raw(r, field), stored);
    }

    void wrongTypesAndNamesAreRefused()
    {
        DbfTable table = sample();
        const int r = table.appendRecord();
        QVERIFY(!table.setText(r, "AMOUNT", "1"));
        QVERIFY(!table.setNumber(r, "NAME", Amount::fromWhole(1)));
        QVERIFY(!table.setText(r, "NOSUCH", "x"));
        QVERIFY(!table.setDate(r, "PAID_ON", QDate()));
        // Too-long text is cut to the field's width of 12 and still counts as set.
        QVERIFY(table.setText(r, "NAME", "ABCDEFGHIJKLMNOP"));
        QCOMPARE(table.raw(r, "NAME"), QByteArray("ABCDEFGHIJKL"));

        // Refused definitions: a name starting with a digit, a name with a dash, an 11-character
        // name, a date not 8 wide, width 3 with 2 decimals, and type M.
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable({{"1ST", 'C', 5, 0}}));
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable({{"A-B", 'C', 5, 0}}));
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable({{"ELEVENCHARS", 'C', 5, 0}}));
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable({{"WHEN", 'D', 6, 0}}));
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable({{"SUM", 'N', 3, 2}}));
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable({{"MEMO", 'M', 10, 0}}));
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable::parse(QByteArray(40, '\0')));
        QByteArray cut = sample().toBytes(QDate(2026, 1, 1));
        // Byte 4 is the low byte of the record count (01 in the header above), so the file claims
        // more records than it holds.
        cut[4] = 5;   // five records claimed, none present
        QVERIFY_THROWS_EXCEPTION(StorageError, DbfTable::parse(cut));
    }

    // Two readers we did not write see every field's name, type, width and value.
    void readBackByOtherReaders_data()
    {
        QTest::addColumn<bool>("python");
        QTest::newRow("python dbf") << true;
        QTest::newRow("dbview") << false;
    }
    void readBackByOtherReaders()
    {
        QFETCH(bool, python);
        DbfTable table = sample();
        // Eight bytes, high ones included, that must come back unchanged through both outside
        // readers.
        const QByteArray dosText("\xf7\x91\xa4\xfe\x91 12", 8);   // bytes of a converted Persian word
        int r = table.appendRecord();
        table.setText(r, "NAME", dosText);
        table.setNumber(r, "AMOUNT", Amount::fromTicks(2500000'5000));
        table.setNumber(r, "DAYS", Amount::fromWhole(31));
        table.setDate(r, "PAID_ON", QDate(2022, 4, 25));
        table.setLogical(r, "ACTIVE", true);
        r = table.appendRecord();
        table.setText(r, "NAME", "X");
        table.setNumber(r, "AMOUNT", Amount::fromTicks(-7'5000));
        // An empty Amount is written as a number, and the readers see 0.
        table.setNumber(r, "DAYS", Amount());
        table.setDate(r, "PAID_ON", QDate(1999, 12, 31));
        table.setLogical(r, "ACTIVE", false);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SAMPLE.DBF"));
        QVERIFY(AtomicFile::write(path, table.toBytes(QDate(2026, 12, 13))));
        // Each reader runs outside this process; reading.ok is false with an error text when it
        // could not read the file.
        const Reading reading = python ? ExternalDbfReaders::python(path) : ExternalDbfReaders::dbview(path);
        QVERIFY2(reading.ok, qPrintable(reading.error));
        const QList<ExternalDbfReaders::Field> expectedFields{
            {"NAME", 'C', 12, 0}, {"AMOUNT", 'N', 10, 2}, {"DAYS", 'N', 3, 0}, {"PAID_ON", 'D', 8, 0}, {"ACTIVE", 'L', 1, 0}};
        QCOMPARE(reading.fields, expectedFields);
        const QList<QList<QByteArray>> expectedRecords{
            {dosText, "2500000.50", "31", "20220425", "T"},
            {"X", "-7.50", "0", "19991231", "F"},
        };
        QCOMPARE(reading.records, expectedRecords);
    }
};

DOLVIRA_TEST_CLASS(DbfTableTest)

#include "DbfTableTest.moc"
