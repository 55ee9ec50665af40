// A month list written out whole: the exact bytes of each field, the order of the rows, a
// failed write that keeps the file already there, a month without a list refused, and the
// same through dolvira-admin export-list.
#include "support/TestRegistry.h"

#include "payroll/HistoryStore.h"
#include "reports/MonthListExport.h"
#include "storage/AtomicFile.h"
#include "storage/Database.h"
#include "storage/FaultPoints.h"
#include "storage/RefListRow.h"
#include "storage/Statement.h"
#include "storage/Transaction.h"
#include "support/ChildProgram.h"
#include "support/DataFolderCopy.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <limits>

// Registers the fault step as a metatype so QTest data columns and QFETCH can carry it in the
// refused-write cases.
Q_DECLARE_METATYPE(FaultPoints::Step)

namespace {

using Outcome = MonthListExport::Result::Outcome;

// Sets only the identity fields and leaves every amount at its default; Staff_Code defaults to 1,
// which is why the expected identity lines end in ",1" unless a group is given.
RefListRow person(int32_t code, const QString &familyName, const QString &name, int32_t group = 1)
{
    RefListRow row;
    row.HandyCode = code;
    row.Family_Name = familyName;
    row.Name = name;
    row.Staff_Code = group;
    return row;
}

// The month file of year/month with these rows in this stored order, its titles, and its History row.
void addList(TestDataFolder &folder, int year, int month, const std::vector<RefListRow> &rows, const QMap<int, QString> &titles = {})
{
    // Each month file starts as a copy of the month template, so the rows and titles below land in
    // the tables the export reads.
    const QString path = folder.paths().monthFile(year, month);
    QVERIFY(AtomicFile::copy(folder.paths().monthTemplate(), path));
    Database file(path);
    // All inserts and title changes are committed together, after the last title.
    Transaction together(file);
    Statement insert = file.prepare(RefListRow::insertSql());
    // AutoCode numbers the rows 1, 2, 3 in the order given, which fixes the stored order: {c, d,
    // a, b} stores c first.
    int autoCode = 0;
    for (RefListRow row : rows) {
        row.AutoCode = ++autoCode;
        insert.reset();
        row.bindAll(insert);
        insert.run();
    }
    Statement title = file.prepare(QStringLiteral("UPDATE RefTitles SET Name = ?1 WHERE rowid = (SELECT rowid FROM RefTitles ORDER BY rowid LIMIT 1 OFFSET ?2)"));
    Statement blank = file.prepare(QStringLiteral("UPDATE RefTitles SET Name = ''"));
    // Every title is blanked first, so a position not given in titles is empty and must come out
    // as its default C<n> heading.
    blank.run();
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
        title.reset();
        // Positions are 1-based for callers while OFFSET counts from zero: position 6 binds OFFSET
        // 5, the sixth title row by rowid.
        title.bind(1, it.value()).bind(2, it.key() - 1);
        title.run();
    }
    together.commit();
    // The History row is added only after the commit; the refusal test separates a month History
    // does not name from one whose file is gone.
    HistoryStore::append(folder.base(), year, month, 30);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // An unopenable file reads as "(missing)", so a missing export fails the byte comparisons
    // instead of matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// The heading as the layout is documented, the titles given by position.
QByteArray heading(const QMap<int, QByteArray> &titles = {})
{
    // Four identity fields, then 200 columns, Remain0 to Remain6, Grant0 to Grant6 and Enabled:
    // 219 fields, ended by CR LF.
    QByteArray line = "HandyCode,Family_Name,Name,Staff_Code";
    for (int position = 1; position <= 200; ++position)
        line += titles.contains(position) ? ',' + titles[position] : ",C" + QByteArray::number(position);
    for (const char *field : {"Remain", "Grant"})
        for (int slot = 0; slot < 7; ++slot)
            line += ',' + QByteArray(field) + QByteArray::number(slot);
    return line + ",Enabled\r\n";
}

// A row's line: its identity as written, then 200 columns, 7 remainders and 7 grants ("0" unless
// given) and Enabled.
QByteArray line(const QByteArray &identity, const QMap<int, QByteArray> &columns, const QMap<int, QByteArray> &remainders = {},
                const QMap<int, QByteArray> &grants = {}, const QByteArray &enabled = "1")
{
    QByteArray text = identity;
    for (int position = 1; position <= 200; ++position)
        text += ',' + columns.value(position, "0");
    for (int slot = 0; slot < 7; ++slot)
        text += ',' + remainders.value(slot, "0");
    for (int slot = 0; slot < 7; ++slot)
        text += ',' + grants.value(slot, "0");
    return text + ',' + enabled + "\r\n";
}

const QByteArray Bom = "\xEF\xBB\xBF";

int runAdmin(const QString &root, const QStringList &arguments, QString *errors)
{
    // Passes --data and the folder ahead of the command's own arguments and returns the child's
    // exit code.
    return runChildProgram(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), root} + arguments, errors);
}

// The hook is a plain function, so the step to fail is kept here and set by each case before the
// hook is installed.
FaultPoints::Step failingStep;

int failTheStep(FaultPoints::Step step, const QString &)
{
    // Fails only the chosen step with EIO and lets every other step succeed.
    return step == failingStep ? EIO : 0;
}

} // namespace

class MonthListExportTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the fault hook after every test function, so a case that stops early cannot leave
    // later writes failing.
    void cleanup() { FaultPoints::setHook(nullptr); }

    // A small list, stored out of code order, against its file written out by hand.
    void writesTheListAsDocumented()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // Stored first but with the larger code, so it must come out second; its family name
        // starts with = and gains a leading apostrophe, and its name, holding a comma and quotes,
        // is quoted with the quotes doubled.
        RefListRow last = person(1000000000, QStringLiteral("=SUM(A1)"), QStringLiteral("مريم, \"كوچك\""), 12);
        // A disabled row writes Enabled as 0; its -5 ticks are ten-thousandths, written -0.0005.
        last.Enabled = false;
        last.setColumn(6, Amount::fromTicks(-5));
        RefListRow first = person(7, QStringLiteral("كريمي"), QStringLiteral("علی   "), 3);
        first.setColumn(1, Amount::fromWhole(30));
        // 12345678901234567 ticks divided by 10000 is 1234567890123.4567; -1 tick in column 200 is
        // -0.0001.
        first.setColumn(6, Amount::fromTicks(12345678901234567));
        first.setColumn(101, Amount::fromWhole(-250000));
        first.setColumn(200, Amount::fromTicks(-1));
        // 15000005000 ticks is 1500000.5000, written 1500000.5 without trailing zeros; grants are
        // plain integers.
        first.remainders[0] = Amount::fromTicks(15000005000);
        first.grants[0] = 12;
        // Title 6 holds a comma, quotes and trailing spaces, title 7 only spaces: the heading
        // quotes "C6 ..." with doubled quotes and no padding, and keeps C7 for the blank one.
        addList(folder, 1401, 3, {last, first},
                {{1, QStringLiteral("كاركرد")}, {6, QStringLiteral("حقوق, \"پايه\"  ")}, {7, QStringLiteral("   ")}});

        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("1401-3.csv"));
        const MonthListExport::Result result = MonthListExport::writeMonth(folder.data(), 1401, 3, path);
        QCOMPARE(result.outcome, Outcome::Written);
        QCOMPARE(result.rows, 2);
        const QByteArray expected = Bom + heading({{1, utf8("C1 كاركرد")}, {6, utf8("\"C6 حقوق, \"\"پايه\"\"\"")}})
                                    + line(utf8("7,كريمي,علی,3"),
                                           {{1, "30"}, {6, "1234567890123.4567"}, {101, "-250000"}, {200, "-0.0001"}},
                                           {{0, "1500000.5"}}, {{0, "12"}})
                                    + line(utf8("1000000000,'=SUM(A1),\"مريم, \"\"كوچك\"\"\",12"), {{6, "-0.0005"}}, {}, {}, "0");
        // Byte for byte: BOM, heading, then code 7 before code 1000000000, the trailing spaces of
        // the name dropped; the listing after shows no temporary file was left.
        QCOMPARE(contentOf(path), expected);
        // nothing beside it
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("1401-3.csv")});
    }

    // One employee's family name and first column: the bytes each becomes.
    void writesEachFieldAsStored_data()
    {
        QTest::addColumn<QString>("familyName");
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<QByteArray>("familyField");
        QTest::addColumn<QByteArray>("amountField");
        const QString plain = QStringLiteral("احمدي");
        // Column 1 is stored in ticks of ten-thousandths, so 12345678901234567 is
        // 1234567890123.4567.
        QTest::newRow("13 digits and ten-thousandths") << plain << qint64(12345678901234567) << utf8("احمدي") << utf8("1234567890123.4567");
        QTest::newRow("negative whole") << plain << qint64(-25000000000) << utf8("احمدي") << utf8("-2500000");
        QTest::newRow("negative ten-thousandths") << plain << qint64(-5) << utf8("احمدي") << utf8("-0.0005");
        QTest::newRow("decimals without trailing zeros") << plain << qint64(12345000) << utf8("احمدي") << utf8("1234.5");
        // The qint64 limits show every digit survives the split by 10000: 9223372036854775807
        // becomes 922337203685477.5807.
        QTest::newRow("largest") << plain << std::numeric_limits<qint64>::max() << utf8("احمدي") << utf8("922337203685477.5807");
        QTest::newRow("smallest") << plain << std::numeric_limits<qint64>::min() << utf8("احمدي") << utf8("-922337203685477.5808");
        // Both letter forms pass through as stored; neither is folded into the other.
        QTest::newRow("Persian yeh and kaf kept") << QStringLiteral("کریمی") << qint64(0) << utf8("کریمی") << utf8("0");
        QTest::newRow("Arabic yeh and kaf kept") << QStringLiteral("كريمي") << qint64(0) << utf8("كريمي") << utf8("0");
        QTest::newRow("padding trimmed") << QStringLiteral("احمدي    ") << qint64(0) << utf8("احمدي") << utf8("0");
        // A comma, quote or line break puts the field in quotes with inner quotes doubled; the
        // line break stays inside them.
        QTest::newRow("comma") << QStringLiteral("رضايي, علي") << qint64(0) << utf8("\"رضايي, علي\"") << utf8("0");
        QTest::newRow("quote") << QStringLiteral("زهره \"كوچك\"") << qint64(0) << utf8("\"زهره \"\"كوچك\"\"\"") << utf8("0");
        QTest::newRow("line break") << QStringLiteral("الف\nب") << qint64(0) << utf8("\"الف\nب\"") << utf8("0");
        // A leading =, @ or - gains an apostrophe in front, as the row names say, so the field is
        // not taken as a formula.
        QTest::newRow("formula") << QStringLiteral("=1+2") << qint64(0) << utf8("'=1+2") << utf8("0");
        QTest::newRow("formula by @") << QStringLiteral("@علي") << qint64(0) << utf8("'@علي") << utf8("0");
        QTest::newRow("formula by minus") << QStringLiteral("-علي") << qint64(0) << utf8("'-علي") << utf8("0");
    }

    void writesEachFieldAsStored()
    {
        QFETCH(QString, familyName);
        QFETCH(qint64, ticks);
        QFETCH(QByteArray, familyField);
        QFETCH(QByteArray, amountField);
        TestDataFolder folder;
        RefListRow row = person(5, familyName, QStringLiteral("علي"));
        row.setColumn(1, Amount::fromTicks(ticks));
        addList(folder, 1401, 1, {row});
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("list.csv"));
        QCOMPARE(MonthListExport::writeMonth(folder.data(), 1401, 1, path).outcome, Outcome::Written);
        QCOMPARE(contentOf(path), Bom + heading() + line("5," + familyField + utf8(",علي,1"), {{1, amountField}}));
    }

    // The rows go by employee number whatever order the file holds them in; two rows of one
    // number (data from elsewhere) give the same bytes in either stored order.
    void theOrderIsTheCodesNotTheFiles()
    {
        TestDataFolder folder;
        // b and c share code 10; the byte equality below shows their tie does not follow the
        // stored order.
        const RefListRow a = person(30, QStringLiteral("الف"), QStringLiteral("ب"));
        const RefListRow b = person(10, QStringLiteral("ج"), QStringLiteral("د"));
        const RefListRow c = person(10, QStringLiteral("ه"), QStringLiteral("و"));
        const RefListRow d = person(2, QStringLiteral("ز"), QStringLiteral("ح"));
        addList(folder, 1401, 1, {a, b, c, d});
        addList(folder, 1401, 2, {c, d, a, b});
        QTemporaryDir out;
        const QString one = out.filePath(QStringLiteral("1.csv"));
        const QString two = out.filePath(QStringLiteral("2.csv"));
        QCOMPARE(MonthListExport::writeMonth(folder.data(), 1401, 1, one).rows, 4);
        QCOMPARE(MonthListExport::writeMonth(folder.data(), 1401, 2, two).rows, 4);
        const QByteArray written = contentOf(one);
        // Identical files prove the output depends on the rows alone, not on the order the file
        // holds them in.
        QCOMPARE(contentOf(two), written);
        const QList<QByteArray> lines = written.split('\n');
        QCOMPARE(lines.size(), 6);   // heading, four rows, nothing after the last line end
        QVERIFY(lines[1].startsWith(utf8("2,ز,")));
        QVERIFY(lines[2].startsWith(utf8("10,ج,")));
        QVERIFY(lines[3].startsWith(utf8("10,ه,")));
        QVERIFY(lines[4].startsWith(utf8("30,الف,")));
    }

    // A write refused at any step of the file keeps the file already there and leaves nothing beside it.
    void aRefusedWriteKeepsTheOlderFile_data()
    {
        QTest::addColumn<FaultPoints::Step>("step");
        QTest::newRow("create") << FaultPoints::Step::Create;
        QTest::newRow("flush") << FaultPoints::Step::Sync;
        QTest::newRow("rename") << FaultPoints::Step::Rename;
    }

    void aRefusedWriteKeepsTheOlderFile()
    {
        QFETCH(FaultPoints::Step, step);
        TestDataFolder folder;
        addList(folder, 1401, 1, {person(1, QStringLiteral("احمدي"), QStringLiteral("علي"))});
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("list.csv"));
        // The older file is written before the hook is installed, so its own write is not failed.
        QVERIFY(AtomicFile::write(path, "the older export"));
        failingStep = step;
        FaultPoints::setHook(failTheStep);
        const MonthListExport::Result result = MonthListExport::writeMonth(folder.data(), 1401, 1, path);
        FaultPoints::setHook(nullptr);
        QCOMPARE(result.outcome, Outcome::NotWritten);
        // The message must name the target path and the system text for EIO, the error the hook
        // returned.
        QVERIFY2(result.message.contains(path) && result.message.contains(QString::fromLocal8Bit(strerror(EIO))),
                 qPrintable(result.message));
        QCOMPARE(contentOf(path), QByteArray("the older export"));
        // Only list.csv remains, so the failed step left no partly written file beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("list.csv")});
    }

    // A month History does not name is refused, and so is one whose file is gone; nothing is written.
    void aMonthWithoutItsListIsRefused()
    {
        TestDataFolder folder;
        addList(folder, 1401, 1, {person(1, QStringLiteral("احمدي"), QStringLiteral("علي"))});
        addList(folder, 1401, 2, {person(1, QStringLiteral("احمدي"), QStringLiteral("علي"))});
        // Month 2 keeps its History row but loses its file, so History names a month with nothing
        // to read.
        QVERIFY(QFile::remove(folder.paths().monthFile(1401, 2)));
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("list.csv"));
        QVERIFY(AtomicFile::write(path, "kept"));

        // Month 3 has no History row, which gives NoList and a fixed message naming month and
        // year.
        const MonthListExport::Result absent = MonthListExport::writeMonth(folder.data(), 1401, 3, path);
        QCOMPARE(absent.outcome, Outcome::NoList);
        QCOMPARE(absent.message, QStringLiteral("ليست ماه 3 سال 1401 وجود ندارد"));
        const MonthListExport::Result missing = MonthListExport::writeMonth(folder.data(), 1401, 2, path);
        // A named month whose file is gone is a failed write, not NoList.
        QCOMPARE(missing.outcome, Outcome::NotWritten);
        QVERIFY2(missing.message.contains(QStringLiteral("1401")), qPrintable(missing.message));
        QCOMPARE(contentOf(path), QByteArray("kept"));
        // Trying to read the deleted month does not recreate its file.
        QVERIFY(!QFileInfo::exists(folder.paths().monthFile(1401, 2)));
    }

    // The command writes what the export writes, and refuses with the exit codes of its usage.
    void theCommandWritesAndRefuses()
    {
        TestDataFolder folder;
        RefListRow row = person(44, QStringLiteral("رضايي"), QStringLiteral("علي"));
        row.setColumn(3, Amount::fromTicks(123456789));
        addList(folder, 1402, 12, {row, person(4, QStringLiteral("احمدي"), QStringLiteral("مريم"))});
        QTemporaryDir out;
        const QString expectedPath = out.filePath(QStringLiteral("expected.csv"));
        // The in-process export writes the expected bytes first; the folder is then copied under
        // root for the separate program.
        QCOMPARE(MonthListExport::writeMonth(folder.data(), 1402, 12, expectedPath).outcome, Outcome::Written);
        const QString root = out.filePath(QStringLiteral("data"));
        copyDataFolder(folder.paths(), root);

        const QString path = out.filePath(QStringLiteral("list.csv"));
        QString errors;
        QCOMPARE(runAdmin(root, {QStringLiteral("export-list"), QStringLiteral("1402"), QStringLiteral("12"), path}, &errors), 0);
        QCOMPARE(contentOf(path), contentOf(expectedPath));
        // 123456789 ticks in column 3 is 12345.6789, after the identity, Staff_Code 1 and zero
        // columns 1 and 2.
        QVERIFY(contentOf(path).contains(utf8("44,رضايي,علي,1,0,0,12345.6789,0")));

        // A month without a list exits with 3, reports the NoList message and leaves the earlier
        // output unchanged.
        QCOMPARE(runAdmin(root, {QStringLiteral("export-list"), QStringLiteral("1402"), QStringLiteral("11"), path}, &errors), 3);
        QVERIFY2(errors.contains(QStringLiteral("ليست ماه 11 سال 1402 وجود ندارد")), qPrintable(errors));
        QCOMPARE(contentOf(path), contentOf(expectedPath));
        // Month 13 is a usage error: exit code 1 and the usage line.
        QCOMPARE(runAdmin(root, {QStringLiteral("export-list"), QStringLiteral("1402"), QStringLiteral("13"), path}, &errors), 1);
        QVERIFY2(errors.contains(QStringLiteral("export-list YEAR MONTH FILE.csv")), qPrintable(errors));
    }
};

DOLVIRA_TEST_CLASS(MonthListExportTest)

#include "MonthListExportTest.moc"
