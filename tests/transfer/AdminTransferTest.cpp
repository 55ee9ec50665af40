// dolvira-admin transfer as a child process: the same bytes as the transfer window, and the
// refusals as exit code 3 with the reasons on standard error.
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "support/ChildProgram.h"
#include "support/DataFolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

using TransferFixture::Person;

namespace {

// Amounts in the fixture are ticks, and one rial is this many of them: 31 * Rial is 31 rials, and
// 2500000'6000 is 2,500,000.6 rials.
constexpr qint64 Rial = 10000;
// The code the structure is saved under and the first argument after "transfer" on the command
// line; the refusals use 77, under which nothing is saved.
constexpr int StructureCode = 7;

// Runs the executable at the path the build gives as DOLVIRA_ADMIN and returns its exit code; when
// errors is given, the refusal tests read the child's standard error from it.
int runAdmin(const QStringList &arguments, QString *errors = nullptr)
{
    return runChildProgram(QStringLiteral(DOLVIRA_ADMIN), arguments, errors);
}

// Gives both paths awkward input: one account is in Persian digits, employee 12 has a fractional
// amount that must round the same way in both, and the numbers are not in list order.
QList<Person> people()
{
    // family-name order (12, 10, 9), the window's, is not the order of the numbers
    return {{10, "علي", "رضايي", "111", "۹۰۰۱", {{6, 1500000 * Rial}, {7, 31 * Rial}}},
            {12, "مريم", "احمدي", "222", "9002", {{6, 2500000'6000}, {7, 20 * Rial}}},
            {9, "رضا", "كريمي", "333", "9003", {{6, 10 * Rial}, {7, 5 * Rial}}}};
}

// Saves structure StructureCode of the given kind, with the bank settings and insurance values
// filled, so the window and the command read the same structure from the data folder.
void addStructure(TestDataFolder &folder, TransferKind kind)
{
    TransferStructure s = TransferFixture::structure(folder, StructureCode, kind);
    s.bank = {QStringLiteral("0120"), QStringLiteral("04567"), QStringLiteral("00123"), QStringLiteral("5"), 6, false};
    s.insurance = {7, 6, 6, 6, 6, 6, 6, 6, 7, QStringLiteral("23")};
    TransferStructures::save(folder.base(), s);
}

} // namespace

class AdminTransferTest : public QObject
{
    Q_OBJECT
private slots:
    // One row per transfer kind, each run over the same people and structure.
    void sameBytesAsTheWindow_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::newRow("Bank Melli") << TransferKind::BankMelli;
        QTest::newRow("SIBA") << TransferKind::Siba;
        QTest::newRow("Mellat") << TransferKind::Mellat;
        QTest::newRow("Tejarat") << TransferKind::Tejarat;
        QTest::newRow("insurance") << TransferKind::Insurance;
    }
    void sameBytesAsTheWindow()
    {
        QFETCH(TransferKind, kind);
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, people());
        addStructure(folder, kind);
        // The copy is taken before the window runs, so the command starts from the same data and
        // not from anything the window run wrote into the folder.
        QTemporaryDir copy;
        copyDataFolder(folder.paths(), copy.path());

        QTemporaryDir byWindow;
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, byWindow.path(), TransferFixture::pressOk));
        QTemporaryDir byCommand;
        QString errors;
        // The arguments are the data folder, then structure code, year 1401, month 2 and the
        // output folder; exit status 0 means the command wrote its files.
        QCOMPARE(runAdmin({"--data", copy.path(), "transfer", QString::number(StructureCode), "1401", "2", byCommand.path()}, &errors), 0);

        const QStringList files = TransferFixture::filesIn(byWindow.path());
        // Without this, two runs that both write nothing would compare equal; on failure the
        // window's messages are printed.
        QVERIFY2(!files.isEmpty(), qPrintable(folder.messages.texts().join(u'\n')));
        QCOMPARE(TransferFixture::filesIn(byCommand.path()), files);
        for (const QString &name : files)
            QVERIFY2(TransferFixture::readFile(byCommand.filePath(name)) == TransferFixture::readFile(byWindow.filePath(name)),
                     qPrintable(name));
    }

    // %OUT% and %DATA% stand for folders made in refusals(). Code 3 is a refusal whose reason must
    // appear on standard error; code 1 comes with an empty told, which every error text contains,
    // so no reason is checked. written is the number of files expected in the output folder.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");   // after --data DIR transfer
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("written");
        const QString s = QString::number(StructureCode);
        // Employee 3 has a negative amount; without --handy every employee is sent, so the whole
        // run is refused and nothing is written.
        QTest::newRow("negative amount among all") << QStringList{s, "1401", "2", "%OUT%"} << 3 << "3 رضا كريمي: مبلغ منفي است" << 0;
        // Leaving out employee 3 lets the same run succeed; the Tejarat kind writes a single file.
        QTest::newRow("the others by number") << QStringList{s, "1401", "2", "%OUT%", "--handy", "2,1"} << 0 << QString() << 1;
        QTest::newRow("number not in the list") << QStringList{s, "1401", "2", "%OUT%", "--handy", "1,99"} << 3 << "99" << 0;
        QTest::newRow("no such list") << QStringList{s, "1401", "5", "%OUT%"} << 3 << "ليست ماه 5 سال 1401 وجود ندارد" << 0;
        QTest::newRow("no such structure") << QStringList{"77", "1401", "2", "%OUT%"} << 3 << "امكان ارسال اطلاعات وجود ندارد" << 0;
        // A destination inside the copied data folder's DATA/BANK is refused; it names no file
        // under %OUT%, so written stays 0.
        QTest::newRow("into DATA/BANK") << QStringList{s, "1401", "2", "%DATA%/DATA/BANK", "--handy", "1"} << 3 << "DATA/BANK" << 0;
        QTest::newRow("number not a number") << QStringList{s, "1401", "2", "%OUT%", "--handy", "1,x"} << 1 << QString() << 0;
        QTest::newRow("no destination") << QStringList{s, "1401", "2"} << 1 << QString() << 0;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, told);
        QFETCH(int, written);
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "", {{6, Rial}}},
                                          {2, "مريم", "احمدي", "222", "", {{6, Rial}}},
                                          {3, "رضا", "كريمي", "333", "", {{6, -Rial}}}});
        addStructure(folder, TransferKind::Tejarat);
        QTemporaryDir copy;
        copyDataFolder(folder.paths(), copy.path());
        QTemporaryDir out;
        // The placeholders become real paths only here, after the temporary folders exist.
        arguments.replaceInStrings(QStringLiteral("%OUT%"), out.path());
        arguments.replaceInStrings(QStringLiteral("%DATA%"), copy.path());

        QString errors;
        QCOMPARE(runAdmin(QStringList{"--data", copy.path(), "transfer"} + arguments, &errors), code);
        QVERIFY2(errors.contains(told), qPrintable(errors));
        QCOMPARE(TransferFixture::filesIn(out.path()).size(), written);
    }

    // --medium delivers under the diskette's names to an empty medium only; the count printed
    // is that of the employees written, not of those chosen.
    void mediumAndCount()
    {
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        // An employee on the list but not in the employee register is reported and skipped, so two
        // of the three are written.
        Person unregistered{3, "رضا", "كريمي", "333", "", {{6, Rial}}};
        unregistered.inRegister = false;
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "", {{6, Rial}}}, {2, "مريم", "احمدي", "222", "", {{6, Rial}}}, unregistered});
        addStructure(folder, TransferKind::Mellat);
        QTemporaryDir copy;
        copyDataFolder(folder.paths(), copy.path());
        QTemporaryDir medium;
        const QStringList arguments{"--data", copy.path(), "transfer", QString::number(StructureCode), "1401", "2", medium.path(), "--medium"};

        // QProcess is used directly because the count and the skipped employee are printed on
        // standard output, which runAdmin does not return.
        QProcess child;
        child.start(QStringLiteral(DOLVIRA_ADMIN), arguments);
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(QStringLiteral("2 employees of 1401/2 written")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("3 رضا كريمي: در پرونده كارمندان نيست")), qPrintable(out));
        // The Mellat medium name for 1401/2, as BankTextFilesTest checks it.
        QCOMPARE(TransferFixture::filesIn(medium.path()), QStringList{QStringLiteral("FL010230.Pay")});
        const QByteArray delivered = TransferFixture::readFile(medium.filePath(QStringLiteral("FL010230.Pay")));
        // Mellat lines are 27 bytes; three of them are the header line plus the two employees
        // written.
        QCOMPARE(delivered.size(), 3 * 27);

        // a medium that holds a file is not an empty diskette
        QString errors;
        // The same command again, on a medium that now holds a file: exit 3, and the delivered
        // file is left byte for byte as it was.
        QCOMPARE(runAdmin(arguments, &errors), 3);
        QVERIFY2(errors.contains(QStringLiteral("فلاپي ديسك موجود فرمت نشده است")), qPrintable(errors));
        QCOMPARE(TransferFixture::readFile(medium.filePath(QStringLiteral("FL010230.Pay"))), delivered);
        QCOMPARE(TransferFixture::filesIn(medium.path()).size(), 1);
    }
};

// Registers the class so the test executable's runAll runs it.
DOLVIRA_TEST_CLASS(AdminTransferTest)

#include "AdminTransferTest.moc"
