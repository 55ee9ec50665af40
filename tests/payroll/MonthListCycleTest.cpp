/*
 * Runs the month-list cycle end to end on a temporary data folder. MonthListCreation builds a
 * month file from the template, calculates a row for each active employee and posts the previous
 * list's deductions to the grant register. LastListDeletion removes the newest list, keeps a copy
 * in the backup folder and reverses that posting. LastListCorrection, GroupColumnSettings,
 * CodeFamilyNewCode and MonthListRecovery cover typed corrections, group files, new groups and
 * leftovers in the lists folder. Refused operations are provoked with SQLite triggers, removed
 * files, blocking names and folder permissions, and each is shown to change nothing by comparing
 * MonthlyFixture::snapshot before and after.
 */
#include "CalculationFixture.h"
#include "MonthlyFixture.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "definitions/CalculationTexts.h"
#include "codetables/CodeTableMembers.h"
#include "definitions/GroupColumnFile.h"
#include "definitions/GroupColumnSettings.h"
#include "family/CodeFamilyNewCode.h"
#include "payroll/BaseVariableDefaults.h"
#include "payroll/LastListCorrection.h"
#include "payroll/LastListDeletion.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "payroll/MonthListRecovery.h"
#include "payroll/NewListDate.h"
#include "payroll/PayrollTexts.h"
#include "storage/DataLink.h"
#include "storage/FailureCause.h"
#include "storage/RefListRow.h"
#include "storage/SearchFilter.h"
#include "storage/StorageError.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Grant 5 is employee 1001's loan and grant 6 that employee's savings, with their deduction
// columns at 120 and 121.
constexpr int Loan = 5, Savings = 6, LoanColumn = 120, SavingsColumn = 121;

// Group 1 pays a decree constant at 6; employee 1001 has a loan and savings, 1002 has left,
// 1003 has nothing else.
void organisation(TestDataFolder &folder)
{
    CalculationFixture::openColumn(folder, 6, QStringLiteral("حقوق پايه"));
    CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
    MonthlyFixture::setGroupColumn(folder, 1, 6, CalculationTexts::WayDecreeConstant());
    TestOrganisation(folder.base())
        .employee(MonthlyFixture::person(1001, 1, {{6, 1000000}, {191, 30}}))
        .employee(MonthlyFixture::person(1002, 1, {{6, 2000000}, {191, 30}}, false))
        .employee(MonthlyFixture::person(1003, 1, {{6, 500000}, {191, 15}}));
    // The loan pays 1,000,000 a month on 2,500,000; the savings (false: not a loan) put 500 a
    // month on 4,000.
    MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, true, 1000000, 2500000);
    MonthlyFixture::addGrant(folder, Savings, 1001, 2, SavingsColumn, false, 500, 4000);
}

void refuse(const QString &path, const QString &table, const QString &event)
{
    // Adds an SQLite trigger that aborts every statement of the given kind on the table, so the
    // next such write fails and the caller's rollback can be checked.
    Database(path).execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(event, table));
}

void setRemained(TestDataFolder &folder, int grant, qint64 value)
{
    // Sets a grant's outstanding balance directly in VamDeliver, as a clerk's edit between two
    // lists would.
    folder.base().prepare(QStringLiteral("UPDATE VamDeliver SET RemainedValue = ?1 WHERE HandyCode = ?2"))
        .bind(1, Amount::fromWhole(value)).bind(2, grant).run();
}

// The clerk's correction of one monthly variable of employee 1001 in the last list.
void correct(TestDataFolder &folder, int position, const QString &typed)
{
    // Each QVERIFY here marks the test failed if opening or saving is refused; only the row of
    // employee 1001 gets the typed value.
    LastListCorrection correction(folder.context());
    QVERIFY(correction.open());
    for (const MonthListRow &row : correction.rows(SearchFilter()))
        if (row.code == 1001)
            QVERIFY(correction.save(row.code, {{position, typed}}));
}

QString groupState(TestDataFolder &folder, int group, int position)
{
    // Reads the way saved for a position in a group file, or "no row" when the file has no row for
    // that position.
    GroupColumnFile file(folder.paths().groupFile(group));
    const std::optional<GroupColumn> column = file.column(position);
    return column ? column->State : QStringLiteral("no row");
}

QStringList listFiles(TestDataFolder &folder)
{
    // Lists the files of the lists folder, hidden ones included and sorted by name, so that
    // markers and temporaries left behind show up.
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
        // Month 1 of 1401 is taken as 31 days, and the row values below are calculated from it.
        QCOMPARE(folder.state.MonthDays, int16_t(31));
        const std::vector<RefListRow> rows = MonthlyFixture::monthRows(folder, 1401, 1);
        QCOMPARE(rows.size(), size_t(2)); // the employee who left gets no row
        QCOMPARE(rows[0].AutoCode, 1);
        QCOMPARE(rows[0].HandyCode, 1001);
        QCOMPARE(rows[1].AutoCode, 2);
        QCOMPARE(rows[1].HandyCode, 1003);
        QCOMPARE(rows[0].column(6), Amount::fromWhole(30 * 32258));
        QCOMPARE(rows[1].column(6), Amount::fromWhole(15 * 16129));
        // The loan fills slot 0 of employee 1001's row.
        QCOMPARE(rows[0].grants[0], Loan);
        // the column titles of the day stay with the month
        Database month(folder.paths().monthFile(1401, 1), Database::Mode::ReadOnly);
        Statement title = month.prepare(QStringLiteral("SELECT Name, Activity FROM RefTitles WHERE AutoCode = 6"));
        QVERIFY(title.step());
        QCOMPARE(title.text(0), QStringLiteral("حقوق پايه"));
        QVERIFY(title.boolean(1));
        // Creation adds exactly one History entry.
        QCOMPARE(HistoryStore::entries(folder.base()).size(), size_t(1));
    }

    // A group made by the clerk, with nothing saved in its column window: the positions that can
    // only be monthly variables are stored as such, so the days can be typed and are paid.
    void newGroupHoldsItsMonthlyVariables()
    {
        TestDataFolder folder;
        for (int position = 1; position <= 5; ++position)
            CalculationFixture::openColumn(folder, position, QStringLiteral("متغير %1").arg(position));
        CalculationFixture::openColumn(folder, 6, QStringLiteral("حقوق پايه"));
        // Creates group 1 the way a clerk entering a new code in the staff groups table does.
        CodeFamilyNewCode newGroup(CodeTableMembers::staffGroups(), folder.base(), folder.data().paths(), folder.messages);
        QCOMPARE(newGroup.accept(QStringLiteral("1")), NewCodeLogic::Outcome::Accepted);
        for (int position : {1, 5, 191, 200})
            QCOMPARE(groupState(folder, 1, position), CalculationTexts::WayMonthlyVariable());
        QCOMPARE(groupState(folder, 1, 6), QString()); // an ordinary column waits for its way
        MonthlyFixture::setGroupColumn(folder, 1, 6, CalculationTexts::WayDecreeConstant());
        TestOrganisation(folder.base()).employee(MonthlyFixture::person(1001, 1, {{6, 1000000}}));

        // Loads the base-variable boxes for employee 1001; the days position comes first.
        BaseVariableDefaults defaults(folder.context(), 1001);
        QVERIFY(!defaults.boxes().empty());
        QCOMPARE(defaults.boxes().front().position, RefListLayout::DaysPosition);
        // ten base variables, five boxes: the clerk is told once
        QCOMPARE(int(defaults.boxes().size()), BaseVariableDefaults::MaxBoxes);
        // The message with this text appears once, even though there are more base variables than
        // boxes.
        QCOMPARE(folder.messages.texts().filter(QStringLiteral("حداكثر 5")).size(), 1);
        // The single typed value goes into the first box, the days, so 30 days are stored for
        // employee 1001.
        QVERIFY(defaults.save({QStringLiteral("30")}));
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        const RefListRow row = MonthlyFixture::monthRows(folder, 1401, 1).at(0);
        QCOMPARE(row.column(RefListLayout::DaysPosition), Amount::fromWhole(30));
        QCOMPARE(row.column(6), Amount::fromWhole(30 * 32258));

        // the correction window offers the first five and the days
        LastListCorrection correction(folder.context());
        QVERIFY(correction.open());
        std::vector<int> offered;
        // Collects the positions that the correction window offers for the first row's employee.
        for (const LastListCorrection::MonthlyVariable &variable : correction.monthlyVariables(correction.rows(SearchFilter()).at(0).code))
            offered.push_back(variable.position);
        for (int position : {1, 2, 3, 4, 5, 191})
            QVERIFY2(std::find(offered.begin(), offered.end(), position) != offered.end(), qPrintable(QString::number(position)));
    }

    // A group file that cannot be brought up to date is not kept, and no group row names it.
    void newGroupThatCannotBePreparedIsNotMade()
    {
        TestDataFolder folder;
        // The template's RefTitles refuses updates, so a group file copied from it cannot have its
        // column list brought up to date.
        refuse(folder.paths().groupTemplate(), QStringLiteral("RefTitles"), QStringLiteral("UPDATE"));
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        // The group file names before the refused creation, compared afterwards to show that no
        // file for group 7 stayed.
        const QStringList filesBefore = QDir(folder.paths().groupsDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        CodeFamilyNewCode newGroup(CodeTableMembers::staffGroups(), folder.base(), folder.data().paths(), folder.messages);
        QCOMPARE(newGroup.accept(QStringLiteral("7")), NewCodeLogic::Outcome::Refused);
        QCOMPARE(QDir(folder.paths().groupsDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name), filesBefore);
        // StaffGroup must still hold group 1 alone.
        Statement groups = folder.base().prepare(QStringLiteral("SELECT HandyCode FROM StaffGroup"));
        QVERIFY(groups.step());
        QCOMPARE(groups.int64(0), 1);
        QVERIFY(!groups.step());
        // The refusal message names the path of the group file that could not be made.
        QVERIFY2(folder.messages.last().contains(folder.paths().groupFile(7)), qPrintable(folder.messages.last()));
    }

    // An older group file is put right when its column list is brought up to date (the column
    // window opening the group).
    void groupFileBroughtUpToDate_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("baseActive");
        QTest::addColumn<bool>("groupActive");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString monthly = CalculationTexts::WayMonthlyVariable();
        const QString constant = CalculationTexts::WayDecreeConstant();
        QTest::newRow("days without a way") << 191 << true << true << QString() << monthly;
        QTest::newRow("a way of blanks") << 193 << true << true << QStringLiteral("  ") << monthly;
        // Active in the base but inactive in the group file still gets the way.
        QTest::newRow("first position switched on in the base") << 3 << true << false << QString() << monthly;
        // Inactive in both files: the saved monthly-variable way is removed.
        QTest::newRow("inactive row loses the way") << 4 << false << false << monthly << QString();
        // Trailing blanks do not stop the saved way from being recognised and cleared.
        QTest::newRow("inactive row with trailing blanks") << 2 << false << false << monthly + QStringLiteral("  ") << QString();
        // A decree constant already chosen at 192 is not replaced.
        QTest::newRow("another way saved is kept") << 192 << true << true << constant << constant;
        QTest::newRow("an ordinary column stays without") << 50 << true << true << QString() << QString();
        // At an ordinary position, an inactive column keeps its saved way.
        QTest::newRow("an ordinary inactive column keeps its way") << 60 << false << false << monthly << monthly;
    }

    void groupFileBroughtUpToDate()
    {
        QFETCH(int, position);
        QFETCH(bool, baseActive);
        QFETCH(bool, groupActive);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TestDataFolder folder;
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        // Makes the base title row at this position exist with the requested activity. ?1 is bound
        // once and used twice, both as HandyCode and in the AutoCode match.
        folder.base().prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = 'x', Activity = ?2 WHERE AutoCode = ?1"))
            .bind(1, position).bind(2, baseActive).run();
        {
            Database file(folder.paths().groupFile(1));
            file.prepare(QStringLiteral("UPDATE RefTitles SET Activity = ?1, State = ?2 WHERE AutoCode = ?3"))
                .bind(1, groupActive).bind(2, before).bind(3, position).run();
        }
        GroupColumnSettings settings(folder.context());
        // Selecting the group by name is what brings its file up to date.
        QVERIFY(settings.selectGroup(QStringLiteral("staff")));
        QCOMPARE(groupState(folder, 1, position), after);
        // The settings' own column list must show the same state as the file.
        for (const GroupColumn &column : settings.columns())
            if (column.AutoCode == position)
                QCOMPARE(column.State, after);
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
        // For each month: the register after that month's creation (it holds only the previous
        // month's posting), the month's deduction, and the remainder, which is register less
        // deduction for the loan and register plus 500 for the savings. Month 3 cuts the deduction
        // to the 500,000 left.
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
        // Once month 3 is gone, the last list is 1401/2, so the next month offered is 3.
        QCOMPARE(NewListDate(HistoryStore::last(folder.base()), 1400, 1).proposedMonth(), QStringLiteral("3"));

        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        // Deleting month 2 reverses month 1's posting, which brings back the starting balances.
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(2500000));
        QCOMPARE(MonthlyFixture::remained(folder, Savings), qint64(4000));
        // the only list goes without a reversal
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(2500000));
        QVERIFY(listFiles(folder).isEmpty());
        QVERIFY(HistoryStore::entries(folder.base()).empty());

        // With History empty, deletion refuses and reports that there is no list.
        QVERIFY(!LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(folder.messages.last(), PayrollTexts::NoListToDelete());
    }

    void createThenDeleteRestoresTheFolder()
    {
        TestDataFolder folder;
        organisation(folder);
        // Equal snapshots mean that a deletion undid its creation exactly.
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
        // A share of 4,136,725 posted against a balance lowered to 10 stops at 0, and deletion
        // must give back 10, not 4,136,725.
        QTest::newRow("loan lowered by hand") << true << qint64(4136725) << qint64(20000000) << qint64(10) << QString() << qint64(0);
        // The typed −500 on savings would take 300 − 500 below zero, so posting stops at 0 and
        // deletion gives back 300.
        QTest::newRow("negative savings share") << false << qint64(500) << qint64(300) << qint64(-1) << QStringLiteral("-500") << qint64(0);
        // Posted as planned: 2,500,000 − 1,000,000 = 1,500,000.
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
        // The loan column is a monthly variable in group 1 so that correct() can type into it.
        MonthlyFixture::setGroupColumn(folder, 1, LoanColumn, CalculationTexts::WayMonthlyVariable());
        TestOrganisation(folder.base()).employee(MonthlyFixture::person(1001, 1, {{191, 30}}));
        MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, loan, share, remained);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        if (!corrected.isEmpty())
            correct(folder, LoanColumn, corrected);
        if (lowered >= 0)
            setRemained(folder, Loan, lowered);
        // The balance as the second creation finds it; deletion must bring it back.
        const qint64 before = MonthlyFixture::remained(folder, Loan);
        const QString beforeSecond = MonthlyFixture::snapshot(folder);

        // Creating month 2 posts month 1's deduction.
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
        TestOrganisation(folder.base()).employee(MonthlyFixture::person(1001, 1, {{191, 30}}));
        // Grant 5 has a share of 300 on 1,000 outstanding.
        MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, true, 300, 1000);
        MonthlyFixture::addGrant(folder, Savings, 1001, 2, LoanColumn, true, 2000, 5000); // a second loan
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        // The final value of the shared column, which both grants are posted from.
        const Amount deducted = MonthlyFixture::monthRows(folder, 1401, 1)[0].column(LoanColumn);
        QVERIFY(deducted > Amount::fromWhole(10));
        // Lowering grant 5 to 10 makes its posting stop at 0 after taking only 10.
        setRemained(folder, Loan, 10);

        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(0));
        // Grant 6 loses the whole column value, rounded half to even to a whole amount.
        QCOMPARE(MonthlyFixture::remained(folder, Savings), 5000 - deducted.roundedHalfEven());
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        // Each grant gets back only what its own posting took: 10 for grant 5 and the full
        // deducted amount for grant 6.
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
        // Removes the posting record kept for list 2, leaving the list with no record.
        folder.base().execute(QStringLiteral("DELETE FROM VamPosting WHERE ListAutoCode = 2"));
        setRemained(folder, Loan, 7);
        setRemained(folder, Savings, 9);
        // Balances set by hand make the reversal visible: 7 + 1,000,000 and 9 − 500 are list 1's
        // loan and savings columns.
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
        // The trigger goes into the month template, so the month file made from it refuses the
        // write.
        QTest::newRow("the month file refuses its rows") << "template" << "RefList" << "INSERT" << false;
        QTest::newRow("the month file refuses its column titles") << "template" << "RefTitles" << "UPDATE" << false;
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
        // Deleting list 2 would reverse list 1, and creating list 3 would post list 2.
        const bool done = deleting ? LastListDeletion(folder.context()).deleteLast()
                                   : MonthListCreation(folder.context()).create(1401, 3, 30);
        QVERIFY(!done);
        QCOMPARE(folder.messages.entries.size(), 1);
        // The refused-write text of an empty StorageError, trimmed, is the start that every such
        // message shares.
        QVERIFY(folder.messages.last().startsWith(WriteBoundary::refusedText(StorageError(QString())).trimmed()));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    // An older program numbered History with gaps; a list added after them repeats a number
    // below the last, and is still the last list, and the one deletion takes away.
    void historyFollowsTableOrderNotItsNumbers()
    {
        TestDataFolder folder;
        // History rows numbered 1, 2 and 5 for months 1 to 3.
        for (const auto &[code, month] : {std::pair{1, 1}, {2, 2}, {5, 3}})
            folder.base().prepare(QStringLiteral("INSERT INTO History (AutoCode, Year, Month, Day) VALUES (?1, 1401, ?2, 30)"))
                .bind(1, code).bind(2, month).run();
        // The new row gets AutoCode 4, below the existing 5.
        HistoryStore::append(folder.base(), 1401, 4, 30);
        std::vector<int> months;
        for (const ListEntry &list : HistoryStore::entries(folder.base()))
            months.push_back(list.Month);
        QCOMPARE(months, (std::vector<int>{1, 2, 3, 4}));
        // The last list is the last row in table order (month 4), not the row with the highest
        // AutoCode (5, month 3).
        QCOMPARE(HistoryStore::last(folder.base())->Month, 4);
        QCOMPARE(HistoryStore::last(folder.base())->AutoCode, 4);
        // removeLast takes away month 4, the row just added.
        HistoryStore::removeLast(folder.base());
        QCOMPARE(HistoryStore::last(folder.base())->Month, 3);
        QCOMPARE(int(HistoryStore::entries(folder.base()).size()), 3);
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
        // Without the group file no employee of group 1 can be calculated; without 1003's employee
        // record only 1003 fails.
        if (groupFileMissing)
            QVERIFY(QFile::remove(folder.paths().groupFile(1)));
        else
            folder.base().execute(QStringLiteral("DELETE FROM Employee WHERE HandyCode = 1003"));
        const QString before = MonthlyFixture::snapshot(folder);
        QVERIFY(!MonthListCreation(folder.context()).create(1401, 1, 30));
        QCOMPARE(folder.messages.entries.size(), 1);
        const QString text = folder.messages.last();
        // The message names the employee by code and the names the fixture gave.
        QVERIFY2(text.contains(QStringLiteral("1003 نام1003 خانواده1003")), qPrintable(text));
        // 1001 is named only when the group file is gone as well.
        QCOMPARE(text.contains(QStringLiteral("1001")), groupFileMissing);
        QVERIFY(!text.contains(QStringLiteral("1002"))); // not in the list
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    void missingTemplateStops()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        // The first list succeeded with the template, so the second creation shows the stop caused
        // by its removal.
        QVERIFY(QFile::remove(folder.paths().monthTemplate()));
        const QString before = MonthlyFixture::snapshot(folder);
        QVERIFY(!MonthListCreation(folder.context()).create(1401, 2, 30));
        // Only the text before the first colon is fixed, so only that part is compared.
        QVERIFY(folder.messages.last().startsWith(PayrollTexts::TemplateNotCopied().section(u':', 0, 0)));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    void monthMustComeAfterTheLastList()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 5, 30));
        const QString before = MonthlyFixture::snapshot(folder);
        // The same month, an earlier month and an earlier year are all refused after 1401/5.
        for (const auto &[year, month] : {std::pair{1401, 5}, std::pair{1401, 4}, std::pair{1400, 12}}) {
            QVERIFY(!MonthListCreation(folder.context()).create(year, month, 30));
            QCOMPARE(MonthlyFixture::snapshot(folder), before);
        }
    }

    // What recovery does with each thing a killed run, a restore or a clerk can leave in
    // DATA/LISTS; History names 1401/5 unless a row says otherwise. Every file holds its own name,
    // so a file moved anywhere can be recognised.
    void recovery_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("lists");       // left in DATA/LISTS, hidden ones too
        QTest::addColumn<QStringList>("setAside");    // in the SET-ASIDE folder
        QTest::addColumn<QStringList>("keptDeleted"); // DATA/BACK/DELETED-<name>-…
        // In every row, 1401_5.MDB is the only list that History names.
        const QStringList named{"1401_5.MDB"};
        // Hidden temporary names beside a list are removed, and 1401_5.MDB stays.
        QTest::newRow("hidden build files go") << QStringList{".1401_6.MDB.a1b2c3", ".1401_6.MDB.a1b2c3-journal", ".1401_6.MDB.restore-x1y2z3", "1401_5.MDB"}
                                               << named << QStringList{} << QStringList{};
        QTest::newRow("marker, History does not name the file: it goes")
            << QStringList{".1401_6.MDB.creating", "1401_6.MDB", "1401_5.MDB"} << named << QStringList{} << QStringList{};
        QTest::newRow("marker, History names the file: only the marker goes")
            << QStringList{".1401_5.MDB.creating", "1401_5.MDB"} << named << QStringList{} << QStringList{};
        // its creation began when History ended at 1401/8; an older base came back since
        QTest::newRow("marker from before a restore of an older base: set aside")
            << QStringList{".1401_9.MDB.creating", "1401_9.MDB", "1401_5.MDB"} << named << QStringList{"1401_9.MDB"} << QStringList{};
        // The marker names 1401_6, but the file never got its visible name, so the marker and the
        // hidden file both go.
        QTest::newRow("marker before the rename") << QStringList{".1401_6.MDB.creating", ".1401_6.MDB.q9w8e7", "1401_5.MDB"}
                                                  << named << QStringList{} << QStringList{};
        QTest::newRow("later file without marker is set aside") << QStringList{"1401_5.MDB", "1401_6.MDB", "1401_7.MDB"} << named
                                                                << QStringList{"1401_6.MDB", "1401_7.MDB"} << QStringList{};
        QTest::newRow("earlier file not in History is set aside") << QStringList{"1400_2.MDB", "1401_5.MDB"} << named
                                                                  << QStringList{"1400_2.MDB"} << QStringList{};
        // Only the hidden deletion name is left while History still names 1401/5, so the file is
        // renamed back.
        QTest::newRow("deletion killed before History committed: put back")
            << QStringList{".1401_5.MDB.deleting"} << named << QStringList{} << QStringList{};
        // History already ends before 1401/6, so the hidden file goes to BACK as DELETED-1401_6-….
        QTest::newRow("deletion killed after History committed: kept in BACK")
            << QStringList{".1401_6.MDB.deleting", "1401_5.MDB"} << named << QStringList{} << QStringList{"1401_6"};
        // Names that do not look like lists stay in the folder.
        QTest::newRow("files of others are left alone") << QStringList{".directory", "notes.txt", "1401_5.MDB"}
                                                        << QStringList{".directory", "1401_5.MDB", "notes.txt"} << QStringList{} << QStringList{};
    }

    void recovery()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, setAside);
        QFETCH(QStringList, keptDeleted);
        TestDataFolder folder;
        HistoryStore::append(folder.base(), 1401, 5, 30);
        const QDir dir(folder.paths().listsDir());
        // Writes each file with its own name as content, except markers, which get the content
        // creation writes.
        auto put = [&dir](const QString &path) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QString name = QFileInfo(path).fileName();
            if (name.endsWith(".creating")) { // as creation writes it, after the last list of its day
                // Strips the leading dot and the nine characters of ".creating":
                // ".1401_6.MDB.creating" becomes "1401_6.MDB".
                const QString month = name.mid(1).chopped(9);
                // The second path is the last list when creation began: 1401_8 for the marker from
                // before the restore, 1401_5 for the others.
                file.write(MonthListRecovery::markerContent(dir.filePath(month), dir.filePath(month == "1401_9.MDB" ? "1401_8.MDB" : "1401_5.MDB")));
            } else {
                file.write(name.toUtf8());
            }
        };
        for (const QString &name : files)
            put(dir.filePath(name));
        // a killed restore of the base leaves its copy in DATA; the kept old base stays
        const QString restoreLeft = folder.paths().dataDir() + QStringLiteral("/.BASE.MDB.restore-Ab12Cd");
        const QString keptBase = folder.paths().baseDatabase() + QStringLiteral(".before-restore");
        put(restoreLeft);
        put(keptBase);

        const MonthListRecovery::Result result = MonthListRecovery::run(folder.data());
        // Recovery removes a restore copy left in DATA but keeps the older base saved beside the
        // base database.
        QVERIFY(!QFile::exists(restoreLeft));
        QVERIFY(QFile::exists(keptBase));
        QCOMPARE(listFiles(folder), lists);
        if (files.contains(".1401_5.MDB.deleting")) // put back under its name, whole
            QCOMPARE(MonthlyFixture::fileBytes(dir.filePath("1401_5.MDB")), QByteArray(".1401_5.MDB.deleting"));

        const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Everything set aside goes into one folder; when nothing is set aside, no folder is made.
        QCOMPARE(folders.size(), setAside.isEmpty() ? 0 : 1);
        QCOMPARE(result.setAside.size(), setAside.size());
        if (!setAside.isEmpty()) {
            QVERIFY2(MonthListRecovery::isSetAsideFolder(folders[0]), qPrintable(folders[0]));
            const QDir aside(dir.filePath(folders[0]));
            QCOMPARE(aside.entryList(QDir::Files, QDir::Name), setAside);
            for (const QString &name : setAside)
                QCOMPARE(MonthlyFixture::fileBytes(aside.filePath(name)), name.toUtf8());
            // the clerk is told which list went where
            const QStringList notes = result.notes();
            QCOMPARE(notes.size(), setAside.size());
            // "1401_9.MDB" becomes "1401/9", the form that the note uses.
            const QString first = setAside[0].chopped(4).replace(u'_', u'/');
            QVERIFY2(notes[0].contains(first) && notes[0].contains(aside.path()), qPrintable(notes[0]));
            QVERIFY(notes[0].startsWith(QStringLiteral("فايل ليست")));
        }

        const QDir back(folder.paths().backupDir());
        const QStringList deleted = back.entryList({"DELETED-*"}, QDir::Files);
        QCOMPARE(deleted.size(), keptDeleted.size());
        for (int i = 0; i < deleted.size(); ++i) {
            // Kept copies are named DELETED-<list>-….MDB in BACK and hold the bytes of the hidden
            // file they came from.
            QVERIFY2(deleted[i].startsWith("DELETED-" + keptDeleted[i] + "-") && deleted[i].endsWith(".MDB"), qPrintable(deleted[i]));
            QCOMPARE(MonthlyFixture::fileBytes(back.filePath(deleted[i])), QByteArray(".") + keptDeleted[i].toUtf8() + ".MDB.deleting");
        }

        // what was set aside is never looked at again
        const MonthListRecovery::Result again = MonthListRecovery::run(folder.data());
        QVERIFY(again.setAside.isEmpty() && again.removed.isEmpty() && again.keptDeleted.isEmpty());
        // The second run leaves the set-aside folder as it was.
        QCOMPARE(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
    }

    // A link to nothing or a pipe named like a list is no month file: only the real stray beside
    // them is set aside, with nothing hidden beside it to change the folder first.
    void namesThatAreNoFilesAreLeftAlone()
    {
        TestDataFolder folder;
        HistoryStore::append(folder.base(), 1401, 5, 30);
        const QDir dir(folder.paths().listsDir());
        // A symbolic link named 1401_6.MDB that points to a file that does not exist.
        QVERIFY(QFile::link(dir.filePath("gone.MDB"), dir.filePath("1401_6.MDB")));
        // A named pipe called 1401_7.MDB, open to its owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("1401_7.MDB")).constData(), 0600), 0);
        QFile stray(dir.filePath("1401_8.MDB"));
        QVERIFY(stray.open(QIODevice::WriteOnly) && stray.write("x") == 1);
        stray.close();

        const MonthListRecovery::Result result = MonthListRecovery::run(folder.data());
        // Only the regular file 1401_8.MDB is moved.
        QCOMPARE(result.setAside.size(), 1);
        QCOMPARE(QFileInfo(result.setAside[0].from).fileName(), QStringLiteral("1401_8.MDB"));
        QVERIFY(result.notMoved.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("1401_6.MDB")).isSymLink());
        QVERIFY(QFileInfo::exists(dir.filePath("1401_7.MDB")));
    }

    // A created list leaves no marker behind and gets the mode of every other file the umask allows.
    void createdListLeavesOnlyItsFile()
    {
        // With umask 022 during creation, a new file's mode comes out as 0644.
        const mode_t mask = ::umask(022);
        TestDataFolder folder;
        organisation(folder);
        // The result is checked only after the old mask is back, so a failing check cannot leave
        // the process with umask 022.
        const bool created = MonthListCreation(folder.context()).create(1401, 1, 30);
        ::umask(mask);
        QVERIFY(created);
        QCOMPARE(listFiles(folder), QStringList{"1401_1.MDB"});
        struct stat month, base;
        QCOMPARE(::stat(QFile::encodeName(folder.paths().monthFile(1401, 1)).constData(), &month), 0);
        QCOMPARE(::stat(QFile::encodeName(folder.paths().baseDatabase()).constData(), &base), 0);
        // 0666 masked by 022 gives 0644, the same as the base database.
        QCOMPARE(month.st_mode & 0777, mode_t(0644));
        QCOMPARE(month.st_mode & 0777, base.st_mode & 0777);
    }

    // A creation that cannot write tells what happened on the disk, in Persian, and leaves nothing.
    void creationThatCannotWriteSaysWhy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("the lists folder is gone") << "no folder" << FailureCause::NoSuchPlace;
        QTest::newRow("the lists folder is read-only") << "read-only" << FailureCause::NotAllowed;
        QTest::newRow("a folder where the marker goes") << "in the way" << FailureCause::Other;
    }

    void creationThatCannotWriteSaysWhy()
    {
        QFETCH(QString, how);
        QFETCH(QString, meaning);
        // The superuser ignores directory permissions, so the read-only case would not fail.
        if (how == "read-only" && ::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        TestDataFolder folder;
        organisation(folder);
        const QString lists = folder.paths().listsDir();
        // Each case breaks a different step: the folder is gone, the folder is not writable, or a
        // directory holds the marker's name.
        if (how == "no folder")
            QVERIFY(QDir(lists).removeRecursively());
        else if (how == "read-only")
            QVERIFY(QFile::setPermissions(lists, QFile::ReadOwner | QFile::ExeOwner));
        else
            QVERIFY(QDir(lists).mkdir(".1401_1.MDB.creating"));
        const QString before = MonthlyFixture::snapshot(folder);
        const bool created = MonthListCreation(folder.context()).create(1401, 1, 30);
        // Write permission comes back before the checks, so a failing check does not leave the
        // lists folder read-only.
        QFile::setPermissions(lists, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!created);
        QCOMPARE(folder.messages.entries.size(), 1);
        // The message carries the FailureCause text that matches the cause on disk.
        QVERIFY2(folder.messages.last().contains(meaning.trimmed()), qPrintable(folder.messages.last()));
        // A generic "Unknown error" text in place of the cause fails here.
        QVERIFY(!folder.messages.last().contains(QStringLiteral("Unknown error")));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    // The deleted list is kept, whole, in DATA/BACK.
    void deletedListIsKept()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        // The bytes of month 2 before deletion, compared with the kept copy.
        const QByteArray content = MonthlyFixture::fileBytes(folder.paths().monthFile(1401, 2));
        LastListDeletion deletion(folder.context());
        QVERIFY(deletion.deleteLast());
        QCOMPARE(folder.messages.last(), PayrollTexts::ListDeleted());
        QCOMPARE(listFiles(folder), QStringList{"1401_1.MDB"});
        const QFileInfo kept(deletion.keptCopy());
        // The kept copy lies directly in the backup folder.
        QCOMPARE(kept.absolutePath(), QFileInfo(folder.paths().backupDir()).absoluteFilePath());
        // Its name begins with DELETED-1401_2-, the list it came from.
        QVERIFY2(kept.fileName().startsWith("DELETED-1401_2-"), qPrintable(kept.fileName()));
        QCOMPARE(MonthlyFixture::fileBytes(kept.filePath()), content);
    }

    // A month file that cannot be moved refuses the deletion with the leave-and-restart message
    // and changes nothing: not History, not the loans, not the file.
    void deletionThatCannotMoveTheFileChangesNothing_data()
    {
        QTest::addColumn<bool>("readOnly");
        // A directory at .1401_2.MDB.deleting blocks the rename to the hidden name.
        QTest::newRow("a folder where the hidden name goes") << false;
        QTest::newRow("the lists folder is read-only") << true;
    }

    void deletionThatCannotMoveTheFileChangesNothing()
    {
        QFETCH(bool, readOnly);
        if (readOnly && ::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        const QString lists = folder.paths().listsDir();
        if (readOnly)
            QVERIFY(QFile::setPermissions(lists, QFile::ReadOwner | QFile::ExeOwner));
        else
            QVERIFY(QDir(lists).mkdir(".1401_2.MDB.deleting"));
        const QString before = MonthlyFixture::snapshot(folder);
        folder.messages.clear();
        const bool deleted = LastListDeletion(folder.context()).deleteLast();
        // Write permission comes back before the checks, as in the creation test.
        QFile::setPermissions(lists, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!deleted);
        QCOMPARE(folder.messages.entries.size(), 1);
        QVERIFY(folder.messages.last().startsWith(PayrollTexts::CannotDeleteLast()));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
        // No kept copy appears in BACK either.
        QVERIFY(QDir(folder.paths().backupDir()).entryList({"DELETED-*"}, QDir::Files).isEmpty());
    }

    // A list whose file is already gone: the clerk is told and decides; no is no change, yes
    // removes it from History with its loan reversal and says the file was missing.
    void deletionOfAListWhoseFileIsMissing()
    {
        TestDataFolder folder;
        organisation(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 1, 30));
        const QString first = MonthlyFixture::snapshot(folder);
        QVERIFY(MonthListCreation(folder.context()).create(1401, 2, 30));
        QVERIFY(QFile::remove(folder.paths().monthFile(1401, 2)));
        const QString missing = MonthlyFixture::snapshot(folder);

        folder.messages.clear();
        // The recorded answer "no" goes to the question that deletion asks.
        folder.messages.answers = {false};
        QVERIFY(!LastListDeletion(folder.context()).deleteLast());
        // The two entries are the destructive question and the NothingDeleted notice.
        QCOMPARE(folder.messages.entries.size(), 2);
        QCOMPARE(folder.messages.entries[0].kind, RecordingMessages::Kind::DestructiveQuestion);
        QVERIFY(folder.messages.entries[0].text.contains(folder.paths().monthFile(1401, 2)));
        QCOMPARE(folder.messages.last(), PayrollTexts::NothingDeleted());
        // History and the loans are unchanged; only the file removed by hand is gone.
        QCOMPARE(MonthlyFixture::snapshot(folder), missing);

        folder.messages.clear();
        // Answering yes removes the list from History and reverses list 1's posting.
        folder.messages.answers = {true};
        QVERIFY(LastListDeletion(folder.context()).deleteLast());
        QCOMPARE(folder.messages.last(), PayrollTexts::DeletedWithoutFile());
        QVERIFY(folder.messages.last() != PayrollTexts::ListDeleted());
        // The folder matches the state after list 1 alone, so History and the loans went back
        // exactly.
        QCOMPARE(MonthlyFixture::snapshot(folder), first);
    }
};

DOLVIRA_TEST_CLASS(MonthListCycleTest)

#include "MonthListCycleTest.moc"
