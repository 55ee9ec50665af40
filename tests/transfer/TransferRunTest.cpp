/*
 * Runs TransferRun end to end on a prepared data folder and checks what it delivers. send builds a
 * TransferRun on the folder's paths and messages with the shared converter and a fixed run date
 * and returns its result, while Clerk answers the medium prompts. The cases read the output
 * through the outside DBF readers or DbfTable and compare fields, raw bytes, file sizes and
 * message texts, for the Bank Melli table, the insurance files and their sums, bad rows, skipped
 * employees, delivery limits and a refused write.
 */
#include "ExternalDbfReaders.h"
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "common/TAVIL_WINTODOS.h"
#include "media/DiskRequests.h"
#include "storage/DbfTable.h"
#include "transfer/TransferRun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using TransferFixture::Person;

namespace {

// Amounts are stored in ticks, ten thousand to a rial, so 1500000 * Rial is 1,500,000 rials.
constexpr qint64 Rial = 10000;
const ListEntry List{1, TransferFixture::Year, TransferFixture::Month, 1};
// Gives the six-digit LDATE 010205 seen below: year 1401 cut to 01, then month 02 and day 05.
const RunDate Today{1401, 2, 5};

// Matches the field by upper-cased name, so lower-case names from a reader still match. With
// duplicate names the last one wins; an unknown field leaves index -1, and QList::value then gives
// an empty array for every record.
QList<QByteArray> column(const ExternalDbfReaders::Reading &reading, const QByteArray &field)
{
    int index = -1;
    for (int i = 0; i < reading.fields.size(); ++i)
        if (reading.fields[i].name.toUpper() == field)
            index = i;
    QList<QByteArray> values;
    for (const QList<QByteArray> &record : reading.records)
        values << record.value(index);
    return values;
}

} // namespace

class TransferRunTest : public QObject
{
    Q_OBJECT
private:
    // One converter serves every run, and insuranceFilesAndSums also uses it to build the expected
    // Persian bytes.
    TAVIL_WINTODOS m_converter;

    // Answers the prompt for an empty medium as the clerk would, counting the requests.
    struct Clerk : DiskRequests
    {
        // False answers the prompt as cancelled.
        bool inserts = true;
        // Counts emptyDisk prompts only, across every run that uses the same clerk; numberedDisk
        // always refuses and is not counted.
        int asked = 0;
        bool emptyDisk(const QString &, const OwnSlice &) override { ++asked; return inserts; }
        bool numberedDisk(const QString &, int) override { return false; }
    };

    // medium asks for delivery to a removable medium rather than a folder; clerk stays null unless
    // a medium run needs its prompts answered.
    bool send(TestDataFolder &folder, const TransferStructure &s, const std::vector<uint32_t> &chosen, const QString &to, bool medium = false,
              DiskRequests *clerk = nullptr)
    {
        const DataPaths paths = folder.paths();
        TransferRun run(paths, folder.messages, m_converter, Today);
        return run.run(List, s, chosen, {to, medium}, clerk);
    }

private slots:
    // Every field's name, type, width and value, through both outside readers.
    void bankMelliTable_data()
    {
        QTest::addColumn<bool>("python");
        QTest::newRow("python dbf") << true;
        QTest::newRow("dbview") << false;
    }
    void bankMelliTable()
    {
        QFETCH(bool, python);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // Person 1's savings account has a Persian digit and comes out as 9001. Person 2's
        // 25,000,006,000 ticks are 2,500,000.6 rials, written 2500001. Person 3 is sent only in
        // the first run.
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "۹۰۰۱", {{7, 1500000 * Rial}}},
                                          {2, "مريم", "احمدي", "222", "9002", {{7, 2500000'6000}}},
                                          {3, "رضا", "كريمي", "333", "9003", {{7, 10 * Rial}}}});
        TransferStructure s = TransferFixture::structure(folder, 12, TransferKind::BankMelli);
        // The first three values appear in SARNO, BRNO and FASL below, FASL without its leading
        // zeros; 7 is the list column that holds the amounts.
        s.bank = {"0120", "04567", "00123", "5", 7, true};
        QTemporaryDir out;
        // a first run, then a second with other employees: the file holds the second only
        QVERIFY(send(folder, s, {3}, out.path()));
        // Chosen as 2 then 1, and the records come out in that order, not by code.
        QVERIFY(send(folder, s, {2, 1}, out.path()));
        QCOMPARE(folder.messages.texts().last(), QStringLiteral("اطلاعات با موفقيت در پوشه مقصد ذخيره شد."));

        const QString delivered = out.filePath(QStringLiteral("BMIPYROL.DBF"));
        // The delivered file and the copy left in DATA/BANK must match byte for byte.
        QCOMPARE(TransferFixture::readFile(delivered), TransferFixture::readFile(folder.paths().bankDir() + "/BMIPYROL.DBF"));
        const auto reading = python ? ExternalDbfReaders::python(delivered) : ExternalDbfReaders::dbview(delivered);
        QVERIFY2(reading.ok, qPrintable(reading.error));
        // AMOUNT has no decimals here, so amounts are written as whole rials.
        const QList<ExternalDbfReaders::Field> fields{{"SARNO", 'C', 4, 0},   {"BRNO", 'C', 5, 0},    {"FASL", 'C', 8, 0},
                                                      {"CODAMAL", 'C', 2, 0}, {"ACCOUNT", 'C', 13, 0}, {"AMOUNT", 'N', 15, 0},
                                                      {"LDATE", 'C', 6, 0}};
        QCOMPARE(reading.fields, fields);
        // savings accounts (Persian digits as ASCII), FASL without leading zeros, CODAMAL always 1
        const QList<QList<QByteArray>> records{{"0120", "04567", "123", "1", "9002", "2500001", "010205"},
                                               {"0120", "04567", "123", "1", "9001", "1500000", "010205"}};
        QCOMPARE(reading.records, records);
    }

    void insuranceFilesAndSums()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // The workshop's identity number, name and address feed DSW_ID and the DSK_ fields.
        folder.base().execute(QStringLiteral("UPDATE DEPARTMENT SET IdNumber = '4455667', Name = 'شركت نمونه', Manager = '', Address = 'تهران'"));
        // positions: 191 days, 10 daily, 11 monthly, 12 included, 13 sum included, 14 total, 101 employee,
        // 102 employer (23 %), 103 unemployment (3 %)
        const auto values = [](qint64 wage, qint64 days) {
            return QMap<int, qint64>{{191, days},          {10, wage / 30},      {11, wage},           {12, 0},
                                     {13, wage},           {14, wage},           {101, wage * 7 / 100}, {102, wage * 23 / 100},
                                     {103, wage * 3 / 100}};
        };
        // 31'5000 ticks are 31.5 days, and DSW_DD shows 31. The 11-digit insurance number comes
        // out in DSW_ID1 as its first eight digits, 12345678.
        Person a{1, "علي", "رضايي", "1", "", values(30000000 * Rial, 31'5000)};
        a.insuranceNumber = "12345678901";
        // 20,000,000.6 rials, which DSW_MAH shows as 20000001. The empty sex gives the second of
        // the two DSW_SEX values.
        Person b{2, "مريم", "احمدي", "2", "", values(20000000 * Rial + 6000, 30 * Rial)};
        b.sex = "";
        b.fatherName = "عبدالرحمن غلامحسين زاده";   // 23 letters: the last 19 in visual order are kept
        TransferFixture::addList(folder, {a, b});
        TransferStructure s = TransferFixture::structure(folder, 5, TransferKind::Insurance);
        // The list positions in the order of the comment above, then the rate as text.
        s.insurance = {191, 10, 11, 12, 13, 14, 101, 102, 103, QStringLiteral("23")};
        QTemporaryDir out;
        QVERIFY(send(folder, s, {1, 2}, out.path()));

        const auto workers = ExternalDbfReaders::python(out.filePath("DSKWOR00.DBF"));
        QVERIFY2(workers.ok, qPrintable(workers.error));
        QCOMPARE(workers.records.size(), 2);
        QCOMPARE(workers.fields.size(), 27);
        QCOMPARE(column(workers, "DSW_ID"), (QList<QByteArray>{"4455667", "4455667"}));
        QCOMPARE(column(workers, "DSW_YY"), (QList<QByteArray>{"1", "1"}));
        QCOMPARE(column(workers, "DSW_MM"), (QList<QByteArray>{"2", "2"}));
        // Year and month are written without padding, but the list number takes two digits.
        QCOMPARE(column(workers, "DSW_LISTNO"), (QList<QByteArray>{"01", "01"}));
        QCOMPARE(column(workers, "DSW_ID1"), (QList<QByteArray>{"12345678", "11"}));
        QCOMPARE(column(workers, "DSW_FNAME"), (QList<QByteArray>{m_converter.WinToDos("علي"), m_converter.WinToDos("مريم")}));
        QCOMPARE(column(workers, "DSW_DNAME").at(1), m_converter.WinToDos(b.fatherName).left(19));
        QCOMPARE(column(workers, "DSW_DNAME").at(1), m_converter.WinToDos("لرحمن غلامحسين زاده"));   // the start is cut
        QCOMPARE(column(workers, "DSW_SEX"), (QList<QByteArray>{m_converter.WinToDos("مرد"), m_converter.WinToDos("زن")}));
        QCOMPARE(column(workers, "DSW_NAT").at(0), QByteArray("\xf7\x91\xa4\xfe\x91"));
        // Register dates lose their century: 1360/05/09 becomes 60/05/09.
        QCOMPARE(column(workers, "DSW_IDATE").at(0), QByteArray("60/05/09"));
        QCOMPARE(column(workers, "DSW_SDATE").at(0), QByteArray("90/01/15"));
        QCOMPARE(column(workers, "DSW_DD"), (QList<QByteArray>{"31", "30"}));
        QCOMPARE(column(workers, "DSW_MAH"), (QList<QByteArray>{"30000000", "20000001"}));   // 20000000.6 stored rounded
        // Job code 12 from the register is padded to three digits.
        QCOMPARE(column(workers, "DSW_JOB"), (QList<QByteArray>{"012", "012"}));

        const auto workshop = ExternalDbfReaders::dbview(folder.paths().insuranceWorkshopFile());
        QVERIFY2(workshop.ok, qPrintable(workshop.error));
        QCOMPARE(workshop.records.size(), 1);
        QCOMPARE(column(workshop, "DSK_ID"), QList<QByteArray>{"4455667"});
        QCOMPARE(column(workshop, "DSK_NAME"), QList<QByteArray>{m_converter.WinToDos("شركت نمونه")});
        QCOMPARE(column(workshop, "DSK_FARM"), QList<QByteArray>{"-"});
        QCOMPARE(column(workshop, "DSK_ADRS"), QList<QByteArray>{m_converter.WinToDos("تهران")});
        QCOMPARE(column(workshop, "DSK_NUM"), QList<QByteArray>{"2"});
        // The days 31.5 and 30 give 61.
        QCOMPARE(column(workshop, "DSK_TDD"), QList<QByteArray>{"61"});
        // The stored 30000000 and 20000001 added give 50000001.
        QCOMPARE(column(workshop, "DSK_TMAH"), QList<QByteArray>{"50000001"});    // the stored values added
        // The employee shares, 2,100,000 and 1,400,000.042 rials, give 3500000.
        QCOMPARE(column(workshop, "DSK_TBIME"), QList<QByteArray>{"3500000"});
        QCOMPARE(column(workshop, "DSK_TKOSO"), QList<QByteArray>{"10000000"});   // 20 % of 50,000,000
        // Column 103 of the two employees, 900,000 and 600,000 rials.
        QCOMPARE(column(workshop, "DSK_BIC"), QList<QByteArray>{"1500000"});      // 3 %
        QCOMPARE(column(workshop, "DSK_RATE"), QList<QByteArray>{"23"});

        // a second run starts the workers afresh and rewrites the workshop's first row
        QVERIFY(send(folder, s, {2}, out.path()));
        // After one employee is sent, the workers file holds that one record; the workshop still
        // has a single record, its count now 1.
        QCOMPARE(DbfTable::readFile(out.filePath("DSKWOR00.DBF")).recordCount(), 1);
        const DbfTable again = DbfTable::readFile(out.filePath("DSKKAR00.DBF"));
        QCOMPARE(again.recordCount(), 1);
        QCOMPARE(again.raw(0, "DSK_NUM").trimmed(), QByteArray("1"));
    }

    // One bad row refuses the whole run, lists the employee and leaves the earlier files as they were.
    void badRowsRefuseTheRun_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("account");
        QTest::addColumn<qint64>("amount");
        // Person 2 carries the bad account or amount, one case for each of four bank kinds.
        QTest::newRow("melli, negative amount") << int(TransferKind::BankMelli) << "123" << -Rial;
        QTest::newRow("tejarat, empty account") << int(TransferKind::Tejarat) << "" << Rial;
        QTest::newRow("siba, account not a number") << int(TransferKind::Siba) << "12/34" << Rial;
        QTest::newRow("mellat, account too long") << int(TransferKind::Mellat) << "12345678901" << Rial;
    }
    void badRowsRefuseTheRun()
    {
        QFETCH(int, kind);
        QFETCH(QString, account);
        QFETCH(qint64, amount);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // The earlier run chooses only person 1, so it succeeds and leaves a file to compare
        // against.
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "", {{6, Rial}}}, {2, "مريم", "احمدي", account, "", {{6, amount}}}});
        TransferStructure s = TransferFixture::structure(folder, 3, TransferKind(kind));
        s.bank.amountPosition = 6;
        QTemporaryDir out;
        QVERIFY(send(folder, s, {1}, out.path()));   // a good earlier run
        const QStringList before = QDir(folder.paths().bankDir()).entryList(QDir::Files | QDir::Hidden);
        // The bank file's name depends on the kind, so it is picked from the listing by DAT, PAY
        // or BMIPYROL; value(0) takes the first match.
        const QString written = folder.paths().bankDir() + u'/' + before.filter(QRegularExpression("DAT|PAY|BMIPYROL")).value(0);
        const QByteArray earlier = TransferFixture::readFile(written);

        QVERIFY(!send(folder, s, {1, 2}, out.path()));
        // The refusal names the employee as code, name and family name followed by a colon.
        QVERIFY(folder.messages.texts().last().contains(QStringLiteral("2 مريم احمدي: ")));
        QCOMPARE(TransferFixture::readFile(written), earlier);
        // The listing includes hidden files, so any extra file left by the refused run shows here.
        QCOMPARE(QDir(folder.paths().bankDir()).entryList(QDir::Files | QDir::Hidden), before);   // no temporary file left
    }

    void missingEmployeesAreListedAndSkipped()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // Person 2 is in the register but not the list, and person 3 is in the list but not the
        // register; both are chosen, named in the first message and skipped.
        Person notInList{2, "مريم", "احمدي", "222", "", {}};
        notInList.inList = false;
        Person notInRegister{3, "رضا", "كريمي", "333", "", {{6, Rial}}};
        notInRegister.inRegister = false;
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "", {{6, 5 * Rial}}}, notInList, notInRegister});
        TransferStructure s = TransferFixture::structure(folder, 3, TransferKind::Tejarat);
        s.bank.amountPosition = 6;
        QTemporaryDir out;
        QVERIFY(send(folder, s, {2, 3, 1}, out.path()));
        const QString skipped = folder.messages.texts().value(0);
        QVERIFY(skipped.contains(QStringLiteral("2: در ليست اين ماه نيست")));
        QVERIFY(skipped.contains(QStringLiteral("3 رضا كريمي: در پرونده كارمندان نيست")));
        // Tejarat's file holds one 31-byte record more than the employees written: one employee
        // gives 62 bytes, and two give 93 below.
        QCOMPARE(TransferFixture::readFile(out.filePath("TRANS.DAT")).size(), 2 * 31);
    }

    void deliveryRefusals()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // 42,000 Tejarat records of 31 bytes: more than one diskette holds
        QList<Person> people;
        std::vector<uint32_t> chosen;
        // 42,000 employees give 42,001 records of 31 bytes, 1,302,031 bytes in all, above the
        // 1,300,000 named in the refusal.
        for (uint32_t code = 1; code <= 42000; ++code) {
            people.append({code, "ن", "خ", "1", "", {{6, Rial}}});
            chosen.push_back(code);
        }
        TransferFixture::addList(folder, people);
        TransferStructure s = TransferFixture::structure(folder, 3, TransferKind::Tejarat);
        s.bank.amountPosition = 6;

        // into DATA/BANK itself, by another spelling of its path
        QVERIFY(!send(folder, s, chosen, folder.paths().bankDir() + "/../BANK"));
        QVERIFY(folder.messages.texts().last().contains(QStringLiteral("DATA/BANK")));

        QTemporaryDir medium;
        Clerk clerk;
        // The size check refuses before any prompt: asked stays 0 and the medium stays empty,
        // while the oversized TRANS.DAT stays in DATA/BANK.
        QVERIFY(!send(folder, s, chosen, medium.path(), true, &clerk));
        QVERIFY(folder.messages.texts().last().contains(QStringLiteral("1,300,000")));
        QCOMPARE(clerk.asked, 0);   // refused before any medium is asked for
        QVERIFY(QDir(medium.path()).isEmpty());
        QVERIFY(QFileInfo(folder.paths().bankDir() + "/TRANS.DAT").size() > TransferDestination::MediumCapacity);

        // a cancelled prompt leaves the files in DATA/BANK only
        clerk.inserts = false;
        // The cancelled prompt still counts in asked, and the run reports failure.
        QVERIFY(!send(folder, s, {1, 2}, medium.path(), true, &clerk));
        QVERIFY(QDir(medium.path()).isEmpty());
        QCOMPARE(QFileInfo(folder.paths().bankDir() + "/TRANS.DAT").size(), 3 * 31);

        clerk.inserts = true;
        QVERIFY(send(folder, s, {1, 2}, medium.path(), true, &clerk));
        // One prompt from the cancelled run and one from this run.
        QCOMPARE(clerk.asked, 2);
        QCOMPARE(folder.messages.texts().last(), QStringLiteral("اطلاعات با موفقيت در فلاپي ذخيره شد."));
        QCOMPARE(TransferFixture::readFile(medium.filePath("TRANS.DAT")).size(), 3 * 31);
    }

    // A bank folder that refuses the write: the clerk reads why and nothing is delivered.
    void refusedWriteLeavesNothing()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "", {{6, Rial}}}});
        TransferStructure s = TransferFixture::structure(folder, 3, TransferKind::Siba);
        s.bank.amountPosition = 6;
        // the bank folder replaced by a file: nothing can be created in it
        QVERIFY(QDir(folder.paths().bankDir()).removeRecursively());
        QFile blocker(folder.paths().bankDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTemporaryDir out;
        const bool sent = send(folder, s, {1}, out.path());
        QVERIFY(!sent);
        QVERIFY(folder.messages.texts().last().startsWith(QStringLiteral("امكان کپي فايل اوليه بانك ملي وجو ندارد")));
        QVERIFY(QDir(out.path()).isEmpty());
        // The file in the folder's place is still empty, so nothing was written through it.
        QCOMPARE(QFileInfo(folder.paths().bankDir()).size(), 0);
    }
};

DOLVIRA_TEST_CLASS(TransferRunTest)

#include "TransferRunTest.moc"
