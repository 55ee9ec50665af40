// dolvira-admin's month commands and the windows that do the same work, each on its own copy of
// one data folder: the same rule must give the same stored result.
#include "CalculationFixture.h"
#include "MonthlyFixture.h"
#include "app/WorkingState.h"
#include "common/Calendar.h"
#include "definitions/CalculationTexts.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListStore.h"
#include "payroll/MonthListCreation.h"
#include "payroll/NewListDate.h"
#include "payroll/PayrollTexts.h"
#include "payroll/ui/MonthListfrm.h"
#include "payroll/ui/NewList.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"
#include "support/ChildProgram.h"
#include "support/DataFolderCopy.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using WindowSteps::child;

namespace {

// Column positions in a month row. Salary and Allowance are set up as decree constants, and Days
// holds each person's days. Loan and LoanColumn are passed to addGrant as they stand.
constexpr int Salary = 6, Allowance = 7, Days = 191, Loan = 5, LoanColumn = 120;

int runAdmin(const QString &root, const QStringList &arguments, QString *errors = nullptr)
{
    // Puts --data root before the command's own arguments. The tests read the exit code as 0 for
    // done and 3 for refused, and errors, when given, receives what runChildProgram collects.
    return runChildProgram(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), root} + arguments, errors);
}

std::optional<ListEntry> lastList(const QString &root)
{
    // Opened read-only, so reading the history cannot alter the folder under test.
    Database base(DataPaths(root).baseDatabase(), Database::Mode::ReadOnly);
    return HistoryStore::last(base);
}

QString date(const std::optional<ListEntry> &list)
{
    // Turns an entry into year/month/day, or none when absent, so entries and expected strings
    // compare as text and two empty histories compare equal.
    return list ? QStringLiteral("%1/%2/%3").arg(list->Year).arg(list->Month).arg(list->Day) : QStringLiteral("none");
}

// n months after today's month, as (year, month).
std::pair<int, int> monthsAfterToday(int n)
{
    const Calendar::SolarDate today = Calendar::ComputeToday(QDate::currentDate());
    // Counts months from year 0 so that n carries into the next year. For today 1402/12 and n = 1,
    // index is 1402 * 12 + 11 + 1 = 16836, giving year 1403, month 1.
    const int index = today.year * 12 + today.month - 1 + n;
    return {index / 12, index % 12 + 1};
}

} // namespace

class MonthlyAdminTest : public QObject
{
    Q_OBJECT

private slots:
    // The small demo office from the command line: a first list whose payslips have their
    // totals, printed by the payslips command; a second demo on it is refused.
    void demoOffice()
    {
        QTemporaryDir copy;
        QString errors;
        // Each step stops the test, showing the program's error text, if it exits with anything
        // but 0.
        QVERIFY2(runAdmin(copy.path(), {QStringLiteral("init")}, &errors) == 0, qPrintable(errors));
        QVERIFY2(runAdmin(copy.path(), {QStringLiteral("demo"), QStringLiteral("office")}, &errors) == 0, qPrintable(errors));
        const std::optional<ListEntry> list = lastList(copy.path());
        QVERIFY(list);
        const QString pdf = copy.filePath(QStringLiteral("payslips.pdf"));
        // Asks for payslips of the demo list's month, written to a file in the same folder. A
        // non-empty file is taken as printed.
        QVERIFY2(runAdmin(copy.path(), {QStringLiteral("payslips"), QStringLiteral("1"), QString::number(list->Year),
                                        QString::number(list->Month), pdf}, &errors) == 0,
                 qPrintable(errors));
        QVERIFY(QFileInfo(pdf).size() > 0);
        // A second demo on the same folder must exit with 3, the refusal code.
        QCOMPARE(runAdmin(copy.path(), {QStringLiteral("demo"), QStringLiteral("office")}, &errors), 3);
    }

    // recalc and the correction window's calculate-all divide decree constants by the days of
    // the list's month, whatever MonthDays was before, and store the same values.
    void recalcMatchesCalculateAll_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // Month 1 has 31 days and month 7 has 30, so the two rows divide by different numbers.
        QTest::newRow("month of 31 days") << 1 << 31;
        QTest::newRow("month of 30 days") << 7 << 30;
    }

    void recalcMatchesCalculateAll()
    {
        QFETCH(int, month);
        QFETCH(int, days);
        TestDataFolder folder;
        CalculationFixture::openColumn(folder, Salary, QStringLiteral("حقوق پايه"));
        CalculationFixture::openColumn(folder, Allowance, QStringLiteral("فوق العاده"));
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        MonthlyFixture::setGroupColumn(folder, 1, Salary, CalculationTexts::WayDecreeConstant());
        MonthlyFixture::setGroupColumn(folder, 1, Allowance, CalculationTexts::WayDecreeConstant());
        TestOrganisation(folder.base())
            .employee(MonthlyFixture::person(1001, 1, {{Salary, 1000000}, {Allowance, 777777}, {Days, 30}}))
            .employee(MonthlyFixture::person(1003, 1, {{Salary, 500000}, {Allowance, 123457}, {Days, 15}}));
        MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, true, 1000000, 2500000);
        // The list is created before MonthDays is altered, so both recalculations start from the
        // same created rows.
        QVERIFY(MonthListCreation(folder.context()).create(1401, month, 30));
        const std::vector<RefListRow> created = MonthlyFixture::monthRows(folder, 1401, month);
        // Set to the other month length, so in either row a result that still used the old value
        // would not match.
        folder.state.MonthDays = int16_t(days == 31 ? 30 : 31); // left over from another month

        QTemporaryDir copy;
        // The command runs on the copy and the window on the original, so neither run sees the
        // other's results.
        copyDataFolder(folder.paths(), copy.path());
        QString errors;
        QCOMPARE(runAdmin(copy.path(), {QStringLiteral("recalc")}, &errors), 0);

        MonthListfrm window(folder.context());
        // The window must already show the month's own days, not the stale MonthDays.
        QCOMPARE(child<QComboBox>(window, "cbMonthDays")->currentText(), QString::number(days));
        WindowSteps::click(&window, QStringLiteral("AllCalculatetionCmd"));

        const std::vector<RefListRow> byWindow = MonthlyFixture::monthRows(folder, 1401, month);
        Database copied(DataPaths(copy.path()).monthFile(1401, month), Database::Mode::ReadOnly);
        std::vector<RefListRow> byAdmin;
        MonthListStore(copied).forEachRow([&](const RefListRow &row) { byAdmin.push_back(row); });
        QCOMPARE(byAdmin.size(), byWindow.size());
        // Rows are matched by position and must carry the same code, so both runs must also keep
        // the same row order.
        for (size_t i = 0; i < byWindow.size(); ++i) {
            QCOMPARE(byAdmin[i].HandyCode, byWindow[i].HandyCode);
            // Every column from 1 to ColumnCount is compared, and a failure names the employee and
            // the column that differ.
            for (int position = 1; position <= RefListLayout::ColumnCount; ++position)
                QVERIFY2(byAdmin[i].column(position) == byWindow[i].column(position),
                         qPrintable(QStringLiteral("employee %1, column %2").arg(byWindow[i].HandyCode).arg(position)));
            QVERIFY(byAdmin[i].remainders == byWindow[i].remainders);
        }
        // the exact division of the correction, by the month's days
        QCOMPARE(byWindow[0].column(Salary), *Amount::fromDouble(30 * (1000000.0 / days)));
        // Differing from the created row shows the value was recomputed, not carried over.
        QVERIFY(byWindow[0].column(Salary) != created[0].column(Salary));
    }

    // create-list takes what the new-list window allows, with its day 30 when none is given; a
    // date the window puts right is refused with the earliest month, and where the window
    // refuses, so does the command.
    void createListFollowsTheWindow_data()
    {
        QTest::addColumn<QString>("last");   // the last list before; "": none
        QTest::addColumn<int>("afterToday"); // with no last list: the typed month, counted from today's
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");    // "": not typed
        QTest::addColumn<QString>("stored"); // by the window; "refused", or "today+N"
        QTest::addColumn<bool>("adminStores"); // else refused
        // The window's stored date differs from the typed one only where it corrects it. For
        // example, day 45 becomes 30, day 0 becomes 1, and year 140100 becomes 14010. adminStores
        // is false in every such row.
        QTest::newRow("the proposal") << "1401/5" << 0 << "1401" << "6" << "" << "1401/6/30" << true;
        QTest::newRow("a later month and a day") << "1401/5" << 0 << "1401" << "9" << "17" << "1401/9/17" << true;
        QTest::newRow("the lowest month of a later year") << "1401/5" << 0 << "1402" << "6" << "1" << "1402/6/1" << true;
        QTest::newRow("the largest year") << "1401/5" << 0 << "99999" << "12" << "" << "99999/12/30" << true;
        QTest::newRow("a month below the lowest, a later year") << "1401/5" << 0 << "1402" << "3" << "" << "1402/6/30" << false;
        QTest::newRow("a year before the last list") << "1400/5" << 0 << "1399" << "7" << "" << "1400/7/30" << false;
        QTest::newRow("day 45") << "1401/5" << 0 << "1401" << "7" << "45" << "1401/7/30" << false;
        QTest::newRow("day 0") << "1401/5" << 0 << "1401" << "7" << "0" << "1401/7/1" << false;
        QTest::newRow("a year of six digits") << "1401/5" << 0 << "140100" << "7" << "" << "14010/7/30" << false;
        // After a last list in the largest year no later month exists, so both refuse. The year
        // beyond any year is written straight into History below.
        QTest::newRow("no year after the largest") << "99999/12" << 0 << "99999" << "12" << "" << "refused" << false;
        QTest::newRow("a last list beyond any year") << "2147483647/12" << 0 << "99999" << "12" << "" << "refused" << false;
        QTest::newRow("no list yet: next month") << "" << 1 << "" << "" << "" << "today+1" << true;
        QTest::newRow("no list yet: this month") << "" << 0 << "" << "" << "" << "today+0" << true;
    }

    void createListFollowsTheWindow()
    {
        QFETCH(QString, last);
        QFETCH(int, afterToday);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, stored);
        QFETCH(bool, adminStores);
        // With no last list, the typed month comes from today. stored's "today+N" becomes the N-th
        // month after today on day 30, and mid(6) skips "today+".
        if (last.isEmpty()) {
            const auto [typedYear, typedMonth] = monthsAfterToday(afterToday);
            year = QString::number(typedYear);
            month = QString::number(typedMonth);
            const auto [storedYear, storedMonth] = monthsAfterToday(stored.mid(6).toInt());
            stored = QStringLiteral("%1/%2/30").arg(storedYear).arg(storedMonth);
        }

        TestDataFolder folder(QDate::currentDate()); // the command's today
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        TestOrganisation(folder.base()).employee(MonthlyFixture::person(1001, 1, {{Days, 30}}));
        if (!last.isEmpty()) {
            const int lastYear = last.section(u'/', 0, 0).toInt();
            const int lastMonth = last.section(u'/', 1, 1).toInt();
            // Years up to MaxYear go through normal creation; larger ones are written directly as
            // a History row.
            if (lastYear <= NewListDate::MaxYear)
                QVERIFY(MonthListCreation(folder.context()).create(lastYear, lastMonth, 30));
            else // only an older program wrote such a year
                folder.base().prepare(QStringLiteral("INSERT INTO History (AutoCode, Year, Month, Day) VALUES (1, ?1, ?2, 30)"))
                    .bind(1, lastYear).bind(2, lastMonth).run();
        }
        // Taken from the original folder before either run, as the baseline for refusals and for
        // the earliest month.
        const std::optional<ListEntry> before = HistoryStore::last(folder.base());
        QTemporaryDir copy;
        copyDataFolder(folder.paths(), copy.path());
        QVERIFY(QDir().mkpath(DataPaths(copy.path()).listsDir())); // copied as files only
        // Cleared so that a refusal's message is the last one and comes from this window.
        folder.messages.clear();

        NewList window(folder.context());
        child<QLineEdit>(window, "YT")->setText(year);
        child<QLineEdit>(window, "MT")->setText(month);
        if (!day.isEmpty())
            child<QLineEdit>(window, "DT")->setText(day);
        // Shown so that a refusal can be seen as the window staying visible.
        window.show();
        WindowSteps::click(&window, QStringLiteral("OkCmd"));
        const std::optional<ListEntry> byWindow = HistoryStore::last(folder.base());
        QString windowRefusal;
        // A refusing window stays open, stores nothing and leaves its message, which the command
        // must then repeat word for word.
        if (stored == QStringLiteral("refused")) {
            QVERIFY(window.isVisible());
            QCOMPARE(date(byWindow), date(before));
            windowRefusal = folder.messages.last();
        } else {
            QCOMPARE(date(byWindow), stored);
        }

        // The command gets exactly the typed text, with no day argument when none was typed.
        QStringList arguments{QStringLiteral("create-list"), year, month};
        if (!day.isEmpty())
            arguments << day;
        QString errors;
        const int code = runAdmin(copy.path(), arguments, &errors);
        // Where the command stores, it must store the same date the window did.
        if (adminStores) {
            QVERIFY2(code == 0, qPrintable(errors));
            QCOMPARE(date(lastList(copy.path())), stored);
            return;
        }
        // Refused commands exit with 3 and add no list to the copy.
        QCOMPARE(code, 3);
        QCOMPARE(date(lastList(copy.path())), date(before));
        if (!windowRefusal.isEmpty()) {
            QCOMPARE(errors.trimmed(), windowRefusal);
        } else if (day == QStringLiteral("45") || day == QStringLiteral("0")) {
            QCOMPARE(errors.trimmed(), PayrollTexts::ListDayRefused());
        } else {
            // the earliest month, the window's proposal, is named
            const NewListDate rule(before, folder.state.TodayYear, folder.state.TodayMonth);
            const QString earliest = QStringLiteral("زودترين ماه مجاز %1 سال %2").arg(Calendar::MonthName(rule.minimumMonth())).arg(rule.minimumYear());
            QVERIFY2(errors.contains(earliest), qPrintable(errors));
        }
    }
};

DOLVIRA_TEST_CLASS(MonthlyAdminTest)

#include "MonthlyAdminTest.moc"
