#include "CalculationFixture.h"
#include "MonthlyFixture.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "definitions/CalculationTexts.h"
#include "payroll/LastListCorrection.h"
#include "payroll/LastListDeletion.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthListCreation.h"
#include "payroll/MonthListRecovery.h"
#include "payroll/NewListDate.h"
#include "payroll/PayrollTexts.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "storage/SearchFilter.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

constexpr int Loan = 5, Savings = 6, LoanColumn = 120, SavingsColumn = 121;

// Group 1 pays a decree constant at 6; employee 1001 has a loan and savings, 1002 has left,
// 1003 has nothing else.
void organisation(TestDataFolder &folder)
{
    CalculationFixture::openColumn(folder, 6, QStringLiteral("حقوق پايه"));
    CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
    MonthlyFixture::setGroupColumn(folder, 1, 6, CalculationTexts::WayDecreeConstant());
    MonthlyFixture::addEmployee(folder, 1001, 1, {{6, 1000000}, {191, 30}});
    MonthlyFixture::addEmployee(folder, 1002, 1, {{6, 2000000}, {191, 30}}, false);
    MonthlyFixture::addEmployee(folder, 1003, 1, {{6, 500000}, {191, 15}});
    MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, true, 1000000, 2500000);
    MonthlyFixture::addGrant(folder, Savings, 1001, 2, SavingsColumn, false, 500, 4000);
}

void refuse(const QString &path, const QString &table, const QString &event)
{
    Database(path).execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(event, table));
}

void setRemained(TestDataFolder &folder, int grant, qint64 value)
{
    folder.base().prepare(QStringLiteral("UPDATE VamDeliver SET RemainedValue = ?1 WHERE HandyCode = ?2"))
        .bind(1, Amount::fromWhole(value)).bind(2, grant).run();
}

// The clerk's correction of one monthly variable of employee 1001 in the last list.
void correct(TestDataFolder &folder, int position, const QString &typed)
{
    LastListCorrection correction(folder.context());
    QVERIFY(correction.open());
    for (const MonthListRow &row : correction.rows(SearchFilter()))
        if (row.code == 1001)
            QVERIFY(correction.save(row.rowId, {{position, typed}}));
}

QStringList listFiles(TestDataFolder &folder)
{
    return QDir(folder.paths().listsDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class MonthListCycleTest : public QObject
{
    Q_OBJECT

private slots:
    void newListRows()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        QCOMPARE(folder.messages.last(), PayrollTexts::ListCreated());
        QCOMPARE(folder.state.MonthDays, int16_t(31));
        const std::vector<RefListRow> rows = MonthlyFixture::monthRows(folder, 1401, 1);
        QCOMPARE(rows.size(), size_t(2)); // the employee who left gets no row
        QCOMPARE(rows[0].AutoCode, 1);
        QCOMPARE(rows[0].HandyCode, 1001);
        QCOMPARE(rows[1].AutoCode, 2);
        QCOMPARE(rows[1].HandyCode, 1003);
        QCOMPARE(rows[0].column(6), Amount::fromWhole(30 * 32258));
        QCOMPARE(rows[1].column(6), Amount::fromWhole(15 * 16129));
        QCOMPARE(rows[0].grants[0], Loan);
        // the column titles of the day stay with the month
        Database month(folder.paths().monthFile(1401, 1), Database::Mode::ReadOnly);
        Statement title = month.prepare(QStringLiteral("SELECT Name, Activity FROM RefTitles WHERE AutoCode = 6"));
        QVERIFY(title.step());
        QCOMPARE(title.text(0), QStringLiteral("حقوق پايه"));
        QVERIFY(title.boolean(1));
        QCOMPARE(ListHistory::entries(folder.base()).size(), size_t(1));
    }

    // A loan of 2,500,000 paid by 1,000,000 a month and savings of 500 a month, over three
    // months, then the lists deleted newest first.
    void workedExampleOverThreeMonths()
    {
        TestDataFolder folder;
        organisation(folder);
        struct Month
        {
            qint64 loanRegister, loanDeduction, loanRemainder, savingsRegister, savingsRemainder;
        };
        const Month months[] = {{2500000, 1000000, 1500000, 4000, 4500},
                                {1500000, 1000000, 500000, 4500, 5000},
                                {500000, 500000, 0, 5000, 5500}};
        for (int month = 1; month <= 3; ++month) {
            QVERIFY(MonthListCreation(folder.context()).create(1401, month, 30));
            const Month &expected = months[month - 1];
            const RefListRow row = MonthlyFixture::monthRows(folder, 1401, month)[0];
            QCOMPARE(MonthlyFixture::remained(folder, Loan), expected.loanRegister);
            QCOMPARE(row.column(LoanColumn), Amount::fromWhole(expected.loanDeduction));
            QCOMPARE(row.remainders[0], Amount::fromWhole(expected.loanRemainder));
            QCOMPARE(MonthlyFixture::remained(folder, Savings), expected.savingsRegister);
            QCOMPARE(row.column(SavingsColumn), Amount::fromWhole(500));
            QCOMPARE(row.remainders[1], Amount::fromWhole(expected.savingsRemainder));
        }

        // deleting month 3 reverses month 2, the new last list
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(folder.messages.last(), PayrollTexts::ListDeleted());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(1500000));
        QCOMPARE(MonthlyFixture::remained(folder, Savings), qint64(4500));
        QVERIFY(!QFile::exists(folder.paths().monthFile(1401, 3)));
        QCOMPARE(NewListDate(ListHistory::last(folder.base()), 1400, 1).proposedMonth(), QStringLiteral("3"));

        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(2500000));
        QCOMPARE(MonthlyFixture::remained(folder, Savings), qint64(4000));
        // the only list goes without a reversal
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(2500000));
        QVERIFY(listFiles(folder).isEmpty());
        QVERIFY(ListHistory::entries(folder.base()).empty());

        QVERIFY(!LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(folder.messages.last(), PayrollTexts::NoListToDelete());
    }

    void createThenDeleteRestoresTheFolder()
    {
        TestDataFolder folder;
        organisation(folder);
        const QString empty = MonthlyFixture::snapshot(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        const QString first = MonthlyFixture::snapshot(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        QVERIFY(MonthlyFixture::snapshot(folder) != first);
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::snapshot(folder), first);
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::snapshot(folder), empty);
    }

    // Posting stops a remainder at 0; deleting the list after it gives back what posting took,
    // not the deduction: a remainder lowered by hand to 10 between two lists comes back as 10.
    void deletionGivesBackWhatPostingTook_data()
    {
        QTest::addColumn<bool>("loan");
        QTest::addColumn<qint64>("share");
        QTest::addColumn<qint64>("remained");
        QTest::addColumn<qint64>("lowered");      // the remainder typed between the lists; -1: none
        QTest::addColumn<QString>("corrected");  // the deduction typed into the first list; empty: none
        QTest::addColumn<qint64>("posted");
        QTest::newRow("loan lowered by hand") << true << qint64(4136725) << qint64(20000000) << qint64(10) << QString() << qint64(0);
        QTest::newRow("negative savings share") << false << qint64(500) << qint64(300) << qint64(-1) << QStringLiteral("-500") << qint64(0);
        QTest::newRow("loan paid as planned") << true << qint64(1000000) << qint64(2500000) << qint64(-1) << QString() << qint64(1500000);
    }

    void deletionGivesBackWhatPostingTook()
    {
        QFETCH(bool, loan);
        QFETCH(qint64, share);
        QFETCH(qint64, remained);
        QFETCH(qint64, lowered);
        QFETCH(QString, corrected);
        QFETCH(qint64, posted);
        TestDataFolder folder;
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        MonthlyFixture::setGroupColumn(folder, 1, LoanColumn, CalculationTexts::WayMonthlyVariable());
        MonthlyFixture::addEmployee(folder, 1001, 1, {{191, 30}});
        MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, loan, share, remained);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        if (!corrected.isEmpty())
            correct(folder, LoanColumn, corrected);
        if (lowered >= 0)
            setRemained(folder, Loan, lowered);
        const qint64 before = MonthlyFixture::remained(folder, Loan);
        const QString beforeSecond = MonthlyFixture::snapshot(folder);

        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        QCOMPARE(MonthlyFixture::remained(folder, Loan), posted);
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), before);
        QCOMPARE(MonthlyFixture::snapshot(folder), beforeSecond); // the record went with the list
    }

    // Two types on one deduction column: both grants are posted from the column's final value,
    // and each gets back exactly what it lost.
    void twoGrantsOnOneColumn()
    {
        TestDataFolder folder;
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        MonthlyFixture::addEmployee(folder, 1001, 1, {{191, 30}});
        MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, true, 300, 1000);
        MonthlyFixture::addGrant(folder, Savings, 1001, 2, LoanColumn, true, 2000, 5000); // a second loan
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        const Amount deducted = MonthlyFixture::monthRows(folder, 1401, 1)[0].column(LoanColumn);
        QVERIFY(deducted > Amount::fromWhole(10));
        setRemained(folder, Loan, 10);

        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(0));
        QCOMPARE(MonthlyFixture::remained(folder, Savings), 5000 - deducted.roundedHalfEven());
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(10));
        QCOMPARE(MonthlyFixture::remained(folder, Savings), qint64(5000));
    }

    // A list made by a program that kept no record is reversed from the deduction columns of the
    // list before it, as it always was.
    void listWithoutRecordIsReversedFromItsColumns()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        folder.base().execute(QStringLiteral("DELETE FROM VamPosting WHERE ListAutoCode = 2"));
        setRemained(folder, Loan, 7);
        setRemained(folder, Savings, 9);
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(7 + 1000000));
        QCOMPARE(MonthlyFixture::remained(folder, Savings), qint64(9 - 500));
    }

    void refusedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("file"); // base or template
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("deleting");
        QTest::newRow("History refuses the new row") << "base" << "History" << "INSERT" << false;
        QTest::newRow("the posting is refused") << "base" << "VamDeliver" << "UPDATE" << false;
        QTest::newRow("the month file refuses its rows") << "template" << "RefList" << "INSERT" << false;
        QTest::newRow("History refuses the deletion") << "base" << "History" << "DELETE" << true;
        QTest::newRow("the reversal is refused") << "base" << "VamDeliver" << "UPDATE" << true;
        QTest::newRow("the posting record is refused") << "base" << "VamPosting" << "INSERT" << false;
        QTest::newRow("the posting record is kept") << "base" << "VamPosting" << "DELETE" << true;
    }

    void refusedWriteChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, event);
        QFETCH(bool, deleting);
        TestDataFolder folder;
        organisation(folder);
        // two lists, so that creating a third posts and deleting the second reverses
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        refuse(file == "base" ? folder.paths().baseDatabase() : folder.paths().monthTemplate(), table, event);
        const QString before = MonthlyFixture::snapshot(folder);
        folder.messages.clear();
        const bool done = deleting ? LastListDeletion(folder.context()).deleteLast()
                                   : MonthListCreation(folder.context()).create(1401, 3, 30);
        QVERIFY(!done);
        QCOMPARE(folder.messages.entries.size(), 1);
        QVERIFY(folder.messages.last().startsWith(WriteBoundary::refusedText(StorageError(QString())).trimmed()));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    void employeeThatCannotBeCalculatedStops_data()
    {
        QTest::addColumn<bool>("groupFileMissing");
        QTest::newRow("group file missing") << true;
        QTest::newRow("employee record missing") << false;
    }

    void employeeThatCannotBeCalculatedStops()
    {
        QFETCH(bool, groupFileMissing);
        TestDataFolder folder;
        organisation(folder);
        if (groupFileMissing)
            QVERIFY(QFile::remove(folder.paths().groupFile(1)));
        else
            folder.base().execute(QStringLiteral("DELETE FROM Employee WHERE HandyCode = 1003"));
        const QString before = MonthlyFixture::snapshot(folder);
        QVERIFY(!MonthListCreation(folder.context()).create(1401, 1, 30));
        QCOMPARE(folder.messages.entries.size(), 1);
        const QString text = folder.messages.last();
        QVERIFY2(text.contains(QStringLiteral("1003 نام1003 خانواده1003")), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("1001")), groupFileMissing);
        QVERIFY(!text.contains(QStringLiteral("1002"))); // not in the list
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    void missingTemplateStops()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        QVERIFY(QFile::remove(folder.paths().monthTemplate()));
        const QString before = MonthlyFixture::snapshot(folder);
        QVERIFY(!MonthListCreation(folder.context()).create(1401, 2, 30));
        QVERIFY(folder.messages.last().startsWith(PayrollTexts::TemplateNotCopied().section(u':', 0, 0)));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    void monthMustComeAfterTheLastList()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 5, 30));
        const QString before = MonthlyFixture::snapshot(folder);
        for (const auto &[year, month] : {std::pair{1401, 5}, std::pair{1401, 4}, std::pair{1400, 12}}) {
            QVERIFY(!MonthListCreation(folder.context()).create(year, month, 30));
            QCOMPARE(MonthlyFixture::snapshot(folder), before);
        }
    }

    void leftoversOfAKilledRunAreRemoved()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 5, 30));
        const QDir lists(folder.paths().listsDir());
        for (const QString &name : {".1401_6.MDB.a1b2c3", ".1401_6.MDB.a1b2c3-journal", "1401_6.MDB", "1400_2.MDB"}) {
            QFile file(lists.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile named(lists.filePath("1401_5.MDB"));
        QVERIFY(named.open(QIODevice::ReadOnly));
        const QByteArray content = named.readAll();
        named.close();
        MonthListRecovery::run(folder.data());
        // a later month no History row names is a leftover; an older one is left alone
        QCOMPARE(listFiles(folder), (QStringList{"1400_2.MDB", "1401_5.MDB"}));
        QVERIFY(named.open(QIODevice::ReadOnly));
        QCOMPARE(named.readAll(), content);
    }
};

int runMonthListCycleTest(int argc, char **argv)
{
    MonthListCycleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MonthListCycleTest.moc"
