// Settings and values that once gave a bank or the insurance office a wrong file while the run
// reported success: each now gets a refusal that leaves DATA/BANK and the destination as they
// were, or the right bytes.
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "common/TAVIL_WINTODOS.h"
#include "storage/Database.h"
#include "storage/DbfTable.h"
#include "storage/TransferTemplates.h"
#include "transfer/TransferRun.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using TransferFixture::Person;

namespace {

// Amounts are in ticks, ten thousand to a rial.
constexpr qint64 Rial = 10000;
// The structure code each case saves and then reads back.
constexpr int Code = 4;
const ListEntry List{1, TransferFixture::Year, TransferFixture::Month, 1};
const RunDate Today{1401, 2, 5};

// One row of wrongFiles: either told is set and the run must refuse with those words, leaving
// every folder unchanged, or written reads a value back from the destination and it must equal
// expected.
struct WrongFileCase
{
    TransferKind kind = TransferKind::Tejarat;
    // changes the saved structure, the list or a template before the run
    std::function<void(TestDataFolder &, TransferStructure &)> arrange;
    QString told;                                                   // the refusal's words; empty when the run goes on
    std::function<QByteArray(const QString &destination)> written;  // what the run must have written
    // Compared with what written returns; unused when told is set.
    QByteArray expected;
};

// Both employees have 1234'5678 ticks, 1,234.5678 rials, in the amount column 6, and 31 days in
// column 191. The insurance columns follow the wage: for 30,000,000 rials, 103 is 900,000.
QList<Person> twoPeople()
{
    const auto values = [](qint64 wage) {
        return QMap<int, qint64>{{6, 1234'5678},           {191, 31 * Rial},      {10, wage / 30},        {11, wage},
                                 {101, wage * 7 / 100},   {102, wage * 23 / 100}, {103, wage * 3 / 100}};
    };
    return {{1, "علي", "رضايي", "1234567", "", values(30000000 * Rial)}, {2, "مريم", "احمدي", "7654321", "", values(20000000 * Rial)}};
}

// A value is bound as text at 1 with the code at 2; with no value nothing is bound, so plain SQL
// runs as written. The code defaults to 2, the second employee.
void execute(Database &db, const QString &sql, const QVariant &value = {}, uint32_t code = 2)
{
    Statement q = db.prepare(sql);
    if (value.isValid())
        q.bind(1, value.toString()).bind(2, int64_t(code));
    q.run();
}

void inMonth(TestDataFolder &folder, const QString &sql)
{
    // The 1401/2 month file that addList wrote.
    Database month(folder.paths().monthFile(TransferFixture::Year, TransferFixture::Month));
    execute(month, sql);
}

// wrongFiles reads the structure back from the base before the run, so changes made to s only
// count once they are saved.
void saveAgain(TestDataFolder &folder, TransferStructure &s)
{
    TransferStructures::save(folder.base(), s);
}

// A Bank Melli template with the bank's fields, LDATE and AMOUNT as given.
void bankMelliTemplate(TestDataFolder &folder, DbfField amount, DbfField ldate)
{
    // Only AMOUNT and LDATE vary, so each case can give one of them a width, type or decimals the
    // run must handle.
    const DbfTable table({{"SARNO", 'C', 4, 0}, {"BRNO", 'C', 5, 0}, {"FASL", 'C', 8, 0}, {"CODAMAL", 'C', 2, 0}, {"ACCOUNT", 'C', 13, 0},
                          amount, ldate});
    QFile file(folder.paths().bankMelliTemplate());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(table.toBytes(QDate(2020, 1, 1)));
}

QByteArray dbfValue(const QString &path, int record, const QByteArray &field)
{
    const DbfTable table = DbfTable::readFile(path);
    // A record past the end returns the marker text, so a missing record shows up in the failed
    // comparison.
    return record < table.recordCount() ? table.raw(record, field).trimmed() : QByteArray("(no record)");
}

// Every file under a folder with its bytes, hidden ones too.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and system files and subfolders are included, so any file a refused run creates or
    // changes alters the map.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, TransferFixture::readFile(path));
    }
    return files;
}

} // namespace

// Lets QTest carry WrongFileCase as a data column.
Q_DECLARE_METATYPE(WrongFileCase)

class WrongFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void wrongFiles_data()
    {
        QTest::addColumn<WrongFileCase>("c");
        // A case the run must refuse: written and expected stay empty.
        const auto refused = [](TransferKind kind, auto arrange, const QString &told) {
            return WrongFileCase{kind, arrange, told, {}, {}};
        };
        // A case the run must complete: told stays empty.
        const auto writes = [](TransferKind kind, auto arrange, auto written, const QByteArray &expected) {
            return WrongFileCase{kind, arrange, {}, written, expected};
        };
        using K = TransferKind;

        // a new structure left with Exit: no amount column, so every amount was 0
        QTest::newRow("amount column never saved")
            << refused(K::Mellat, [](TestDataFolder &f, TransferStructure &) { execute(f.base(), "UPDATE MELLI SET AMOUNT = NULL"); },
                       "رديف سرستون مبلغ: تعيين نشده است");
        // read as 0, so the employer's share came out negative
        QTest::newRow("employer's share column 250")
            << refused(K::Insurance, [](TestDataFolder &f, TransferStructure &s) { s.insurance.employerShare = 250; saveAgain(f, s); },
                       "حق بيمه سهم كارفرما: 250 رديف سرستون نيست");
        // Zero or NULL in every insurance column position stands for a structure stored but never
        // given its columns.
        QTest::newRow("insurance structure never saved")
            << refused(K::Insurance,
                       [](TestDataFolder &f, TransferStructure &) {
                           execute(f.base(), "UPDATE Employee_Bimeh SET WorkedDays = 0, DayliSalary = 0, MonthlySalary = 0, "
                                             "IncludedBimeh = 0, SumIncludedBimeh = 0, TotalSum = 0, EmployeeBimeh = 0, "
                                             "MasterBimeh = NULL, NoWorkBimeh = NULL, BimehRate = NULL");
                       },
                       "هيچ سرستوني براي دستمزد و حق بيمه تعيين نشده است");
        // "23%" is not taken as a number.
        QTest::newRow("insurance rate not a number")
            << refused(K::Insurance, [](TestDataFolder &f, TransferStructure &s) { s.insurance.rate = "23%"; saveAgain(f, s); },
                       "نرخ حق بيمه: عدد نيست");
        // an empty month value was paid as 0
        QTest::newRow("empty amount")
            << refused(K::Tejarat, [](TestDataFolder &f, TransferStructure &) { inMonth(f, "UPDATE RefList SET C6 = NULL WHERE HandyCode = 2"); },
                       "2 مريم احمدي: ستون 6 (مبلغ) خالي است");
        QTest::newRow("empty days")
            << refused(K::Insurance,
                       [](TestDataFolder &f, TransferStructure &) { inMonth(f, "UPDATE RefList SET C191 = NULL WHERE HandyCode = 2"); },
                       "2 مريم احمدي: ستون 191 خالي است");
        // Person 1's column 102 set to 10000 ticks, one rial, falls below column 103's 900,000
        // rials.
        QTest::newRow("employer's share below unemployment")
            << refused(K::Insurance,
                       [](TestDataFolder &f, TransferStructure &) { inMonth(f, "UPDATE RefList SET C102 = 10000 WHERE HandyCode = 1"); },
                       "1 علي رضايي: حق بيمه سهم كارفرما (ستون 102) از حق بيمه بيكاري (ستون 103) كمتر است");
        // four digits cannot hold a date; five take its last five, as the bank's own form
        QTest::newRow("LDATE four wide")
            << refused(K::BankMelli, [](TestDataFolder &f, TransferStructure &) { bankMelliTemplate(f, {"AMOUNT", 'N', 15, 0}, {"LDATE", 'C', 4, 0}); },
                       "فيلد LDATE الگوي BMIPYROL تاريخ را جا نمي دهد");
        // A five-wide LDATE takes 10205, the last five digits of 010205; this row reads record 1
        // and the next reads record 0.
        QTest::newRow("LDATE five wide")
            << writes(K::BankMelli, [](TestDataFolder &f, TransferStructure &) { bankMelliTemplate(f, {"AMOUNT", 'N', 15, 0}, {"LDATE", 'C', 5, 0}); },
                      [](const QString &to) { return dbfValue(to + "/BMIPYROL.DBF", 1, "LDATE"); }, "10205");
        // As a number field, 010205 is written as 10205.
        QTest::newRow("LDATE a number field")
            << writes(K::BankMelli, [](TestDataFolder &f, TransferStructure &) { bankMelliTemplate(f, {"AMOUNT", 'N', 15, 0}, {"LDATE", 'N', 6, 0}); },
                      [](const QString &to) { return dbfValue(to + "/BMIPYROL.DBF", 0, "LDATE"); }, "10205");
        // the amount was rounded to whole rials before it reached a field with decimals
        QTest::newRow("amount field with decimals")
            << writes(K::BankMelli, [](TestDataFolder &f, TransferStructure &) { bankMelliTemplate(f, {"AMOUNT", 'N', 15, 2}, {"LDATE", 'C', 6, 0}); },
                      [](const QString &to) { return dbfValue(to + "/BMIPYROL.DBF", 0, "AMOUNT"); }, "1234.57");
        // With the installed template AMOUNT has no decimals: 1,234.5678 rials becomes 1235, and
        // with two decimals above it becomes 1234.57.
        QTest::newRow("whole amount rounds half away")
            << writes(K::BankMelli, [](TestDataFolder &, TransferStructure &) {},
                      [](const QString &to) { return dbfValue(to + "/BMIPYROL.DBF", 0, "AMOUNT"); }, "1235");
        // leading zeros beyond the field's width: zero-filled as a number, not refused
        QTest::newRow("account with leading zeros")
            << writes(K::Tejarat,
                      [](TestDataFolder &f, TransferStructure &) {
                          // Eleven characters, one more than the field's ten; without the extra
                          // zero it fits as 0001234567. Byte 62 of TRANS.DAT starts the third
                          // record, person 2's, whose first ten bytes are read.
                          execute(f.base(), "UPDATE Employee SET Flow_Number = ? WHERE HandyCode = ?", "00001234567");
                      },
                      [](const QString &to) { return TransferFixture::readFile(to + "/TRANS.DAT").mid(2 * 31, 10); }, "0001234567");
        QTest::newRow("account too long even without its zeros")
            << refused(K::Tejarat,
                       [](TestDataFolder &f, TransferStructure &) {
                           // Even without its leading zeros, 12345678901 has eleven digits.
                           execute(f.base(), "UPDATE Employee SET Flow_Number = ? WHERE HandyCode = ?", "00012345678901");
                       },
                       "2 مريم احمدي: شماره حساب از 10 رقم بيشتر است");
        // letters of an identity number kept in the Windows code page, Persian digits as ASCII
        QTest::newRow("identity number with letters")
            << writes(K::Insurance,
                      [](TestDataFolder &f, TransferStructure &) {
                          // The Persian digits come out as ASCII 123, the letters as code-page
                          // bytes; record 1 is person 2.
                          execute(f.base(), "UPDATE Employee SET ID_Number = ? WHERE HandyCode = ?", "۱۲۳الف45");
                      },
                      [](const QString &to) { return dbfValue(to + "/DSKWOR00.DBF", 1, "DSW_IDNO"); }, "123\xC7\xE1\xDD" "45");
        QTest::newRow("identity number the code page lacks")
            << refused(K::Insurance,
                       [](TestDataFolder &f, TransferStructure &) {
                           // A character outside the code page refuses the run.
                           execute(f.base(), "UPDATE Employee SET ID_Number = ? WHERE HandyCode = ?", "12Ω4");
                       },
                       "2 مريم احمدي: شماره شناسنامه حرفي دارد كه در فايل بيمه نوشتني نيست");
        // the workshop's figures went into a deleted first record, which readers skip
        QTest::newRow("workshop's first record deleted")
            << writes(K::Insurance,
                      [](TestDataFolder &f, TransferStructure &) {
                          // Builds a workshop file of two records with DSK_NUM 77 and marks the
                          // first deleted; the run must leave that record deleted and put the new
                          // count, 2, in the live second record.
                          DbfTable workshop = TransferTemplates::insuranceWorkshop();
                          for (int r : {workshop.appendRecord(), workshop.appendRecord()})
                              QVERIFY(workshop.setNumber(r, "DSK_NUM", Amount::fromWhole(77)));
                          QByteArray bytes = workshop.toBytes(QDate(2020, 1, 1));
                          // The header is 32 bytes, 32 for each field and one end mark, so the
                          // first record's deletion flag is the byte at that offset.
                          const int headerLength = 32 + 32 * int(workshop.fields().size()) + 1;
                          bytes[headerLength] = '*';
                          QFile file(f.paths().insuranceWorkshopFile());
                          QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                          file.write(bytes);
                      },
                      [](const QString &to) {
                          const DbfTable t = DbfTable::readFile(to + "/DSKKAR00.DBF");
                          // Reports the state and DSK_NUM of both records in one string, so a
                          // single comparison checks which record took the figures.
                          return QByteArray(t.isDeleted(0) ? "deleted " : "live ") + t.raw(0, "DSK_NUM").trimmed() + " / "
                                 + (t.isDeleted(1) ? "deleted " : "live ") + t.raw(1, "DSK_NUM").trimmed();
                      },
                      "deleted 77 / live 2");
    }
    void wrongFiles()
    {
        QFETCH(WrongFileCase, c);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, twoPeople());
        // A fresh structure of the case's kind under Code, then given the bank and insurance
        // settings that every case shares.
        TransferStructure s = TransferFixture::structure(folder, Code, c.kind);
        s.bank = {QStringLiteral("0120"), QStringLiteral("04567"), QStringLiteral("00123"), QStringLiteral("1"), 6, false};
        // The included column is 0, and columns 11 stand for the monthly, summed and total wage.
        s.insurance = {191, 10, 11, 0, 11, 11, 101, 102, 103, QStringLiteral("23")};
        TransferStructures::save(folder.base(), s);
        // Templates go in before arrange, so a case that writes its own template replaces the
        // installed one.
        TransferTemplates::installMissing(folder.paths());
        c.arrange(folder, s);
        // The run gets the structure as stored, after arrange.
        const std::optional<TransferStructure> stored = TransferStructures::find(folder.base(), Code);
        QVERIFY(stored);

        // Taken after arrange, so only changes made by the run count.
        const QMap<QString, QByteArray> bankBefore = snapshot(folder.paths().bankDir());
        QTemporaryDir out;
        const TAVIL_WINTODOS converter;
        const DataPaths paths = folder.paths();
        TransferRun run(paths, folder.messages, converter, Today);
        const bool sent = run.run(List, *stored, {1, 2}, {out.path(), false});
        const QString said = folder.messages.texts().join(u'\n');
        if (!c.told.isEmpty()) {
            QVERIFY2(!sent, qPrintable(said));
            QVERIFY2(said.contains(c.told), qPrintable(said));
            // On refusal DATA/BANK must match its snapshot byte for byte, and the destination must
            // hold no file.
            QCOMPARE(snapshot(folder.paths().bankDir()), bankBefore);
            QCOMPARE(snapshot(out.path()).size(), 0);
        } else {
            QVERIFY2(sent, qPrintable(said));
            // Both chosen employees must have been written.
            QCOMPARE(run.written(), 2);
            QCOMPARE(c.written(out.path()), c.expected);
        }
    }
};

DOLVIRA_TEST_CLASS(WrongFilesTest)

#include "WrongFilesTest.moc"
