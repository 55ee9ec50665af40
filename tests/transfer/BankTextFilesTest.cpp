/*
 * Checks the bank and insurance byte formats directly, without a window or a child process.
 * Employees are built in memory, and BankRows::check splits them into writable rows and refusal
 * messages for given account and amount widths. The BankTextFiles functions then turn those rows
 * into fixed-width lines ending in CRLF, or build the file and medium names. TransferText::dos is
 * checked on its own for the normalising of Persian letters and digits before code-page
 * conversion.
 */
#include "common/TAVIL_WINTODOS.h"
#include "support/TestRegistry.h"
#include "transfer/BankRows.h"
#include "transfer/BankTextFiles.h"
#include "transfer/TransferText.h"

#include <QtTest>

namespace {

// The column that holds each employee's amount, and the one check reads.
constexpr int AmountColumn = 6;

// Every employee has the same name, so the refusal messages differ only in the code.
TransferEmployee employee(uint32_t code, const QString &account, qint64 amountTicks)
{
    TransferEmployee e;
    e.handyCode = code;
    e.name = QStringLiteral("علي");
    e.familyName = QStringLiteral("رضايي");
    e.account = account;
    e.columns.insert(AmountColumn, Amount::fromTicks(amountTicks));
    return e;
}

// Accounts and whole rial amounts, checked as a run would check them for a format.
BankRows rows(const std::vector<TransferEmployee> &employees, int accountWidth, int amountWidth)
{
    return BankRows::check(employees, AmountColumn, accountWidth, amountWidth);
}

} // namespace

class BankTextFilesTest : public QObject
{
    Q_OBJECT
private slots:
    // Tejarat: a blank 29-space line, then the account padded to 10 digits, the amount to 13, and
    // 1399/12/29 written as 991229.
    void tejarat()
    {
        const std::vector<TransferEmployee> staff{employee(7, QStringLiteral("1234567"), 2500000'0000)};
        const BankRows checked = rows(staff, BankTextFiles::TejaratAccountWidth, BankTextFiles::TejaratAmountWidth);
        QVERIFY(checked.refusals.isEmpty());
        const QByteArray file = BankTextFiles::tejarat(checked.rows, {1399, 12, 29});
        QCOMPARE(file, QByteArray(29, ' ') + "\r\n" + "0001234567" "0000002500000" "991229" "\r\n");
        // Both lines are 29 characters plus CRLF.
        QCOMPARE(file.size(), 2 * 31);
    }

    // Mellat puts a header first: the count, 3, in 10 digits and the total, 3,500,000, in 15. The
    // employee lines follow in the given order.
    void mellat()
    {
        const std::vector<TransferEmployee> staff{employee(1, QStringLiteral("11"), 1000000'0000), employee(2, QStringLiteral("22"), 2000000'0000),
                                                  employee(3, QStringLiteral("33"), 500000'0000)};
        const BankRows checked = rows(staff, BankTextFiles::MellatAccountWidth, BankTextFiles::MellatAmountWidth);
        const std::optional<QByteArray> file = BankTextFiles::mellat(checked.rows);
        QVERIFY(file);
        QCOMPARE(file->left(27), QByteArray("0000000003" "000000003500000" "\r\n"));
        QCOMPARE(file->mid(27, 27), QByteArray("0000000011" "000000001000000" "\r\n"));
        QCOMPARE(file->size(), 4 * 27);
    }

    // The Mellat total is the exact sum rounded once; SIBA adds the amounts as written.
    void totals_data()
    {
        QTest::addColumn<bool>("siba");
        QTest::addColumn<QByteArray>("total");
        QTest::newRow("mellat exact sum") << false << QByteArray("000000000002469");   // 1234.6 + 1234.6 = 2469.2
        QTest::newRow("siba sum of written") << true << QByteArray("000000000002470");  // 1235 + 1235
    }
    void totals()
    {
        QFETCH(bool, siba);
        QFETCH(QByteArray, total);
        const std::vector<TransferEmployee> staff{employee(1, QStringLiteral("1"), 1234'6000), employee(2, QStringLiteral("2"), 1234'6000)};
        // The widths are wide enough that no row is refused, so only the totals differ.
        const BankRows checked = rows(staff, 13, 15);
        const QByteArray file = siba ? *BankTextFiles::siba(checked.rows, {}, {1401, 2, 5}) : *BankTextFiles::mellat(checked.rows);
        // The total starts after the 10-digit count in Mellat, and in SIBA after 4+4+4+6 = 18
        // bytes of header fields.
        QCOMPARE(file.mid(siba ? 18 : 10, 15), total);
        QVERIFY(file.contains("000000000001235"));   // each record: 1234.6 written as 1235
    }

    // The SIBA header holds the settings fields, the date 1401/2/5 as 010205, the total 100+200 =
    // 300, and the count 00002; an empty sarno gives 0000.
    void siba()
    {
        BankSettings settings;
        settings.brno = QStringLiteral(" 12345");
        settings.sarno = QString();
        settings.fasl = QStringLiteral("7");
        const std::vector<TransferEmployee> staff{employee(900, QStringLiteral("۱۲۳"), 100'0000), employee(5, QStringLiteral("45"), 200'0000)};
        const BankRows checked = rows(staff, BankTextFiles::SibaAccountWidth, BankTextFiles::SibaAmountWidth);
        QVERIFY(checked.refusals.isEmpty());
        const QByteArray file = *BankTextFiles::siba(checked.rows, settings, {1401, 2, 5});
        QCOMPARE(file.size(), 3 * 50);
        QCOMPARE(file.left(50), QByteArray("1234" "0000" "0007" "010205" "000000000000300" "00002" "0000000000" "\r\n"));
        // sequence numbers follow the chosen order, not the employee codes; Persian digits as ASCII
        QCOMPARE(file.mid(50, 50), QByteArray("00001" "0000000000123" "000000000000100" "000000000000000" "\r\n"));
        // The second employee, code 5, gets sequence 00002 because it is second in the list.
        QCOMPARE(file.mid(100, 5), QByteArray("00002"));
    }

    // The expected names show the Mellat year as the year mod 100 without padding (1401 gives "1",
    // 1385 gives "85"), and sarno 123 and brno 45 padded to four digits in the SIBA medium name.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        BankSettings settings;
        settings.sarno = QStringLiteral("123");
        settings.brno = QStringLiteral("45");
        QTest::newRow("mellat file") << BankTextFiles::mellatFileName({1401, 2, 5}) << "MELLAT10205.PAY";
        QTest::newRow("mellat file, two-digit year") << BankTextFiles::mellatFileName({1385, 3, 10}) << "MELLAT850310.PAY";
        QTest::newRow("mellat medium") << BankTextFiles::mellatMediumName(1401, 2) << "FL010230.Pay";
        QTest::newRow("siba medium") << BankTextFiles::sibaMediumName(settings, 2) << "01230045.02";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    // A bank would pay a garbled amount or the wrong account: the whole run is refused.
    void refusals_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<QString>("reason");
        QTest::newRow("negative amount") << "123" << qint64(-1) << "مبلغ منفي است";
        QTest::newRow("empty account") << "  " << qint64(10000) << "شماره حساب ندارد";
        QTest::newRow("letters in account") << "12A4" << qint64(10000) << "شماره حساب عدد نيست";
        QTest::newRow("dash in account") << "12-4" << qint64(10000) << "شماره حساب عدد نيست";
        // Eleven digits against the 10-digit account width that rows() is given here.
        QTest::newRow("account longer than the field") << "12345678901" << qint64(10000) << "شماره حساب از 10 رقم بيشتر است";
        // 10^13 rials needs 14 digits, one more than the amount width of 13.
        QTest::newRow("amount wider than the field") << "1" << qint64(10000000000000'0000) << "مبلغ از 13 رقم بيشتر است";
    }
    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(qint64, ticks);
        QFETCH(QString, reason);
        const std::vector<TransferEmployee> staff{employee(1, QStringLiteral("55"), 10000), employee(12, account, ticks)};
        const BankRows checked = rows(staff, 10, 13);
        QCOMPARE(checked.refusals, QStringList{QStringLiteral("12 علي رضايي: ") + reason});
        QCOMPARE(checked.rows.size(), size_t(1));
    }

    // Persian keyboard letters and digits become the code page's own before conversion.
    void normalisedBeforeConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("persian yeh") << "ی" << QByteArray("\xfe");
        QTest::newRow("persian keheh as kaf") << "ک" << QByteArray("\xee");
        QTest::newRow("arabic kaf") << "ك" << QByteArray("\xee");
        QTest::newRow("persian digits") << "۱۲" << QByteArray("21");
        QTest::newRow("arabic-indic digits") << "٣" << QByteArray("3");
        QTest::newRow("name typed on a persian keyboard") << "کریمی" << QByteArray("\xfe\xf5\xfe\xa4\xee");
    }
    void normalisedBeforeConversion()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        TAVIL_WINTODOS converter;
        QCOMPARE(TransferText::dos(converter, text), expected);
        // No character may come out as '?'.
        QVERIFY(!TransferText::dos(converter, text).contains('?'));
    }
};

DOLVIRA_TEST_CLASS(BankTextFilesTest)

#include "BankTextFilesTest.moc"
