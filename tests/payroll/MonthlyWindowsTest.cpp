/*
 * Drives the monthly payroll windows against a fresh test data folder in each test: the new-list
 * dialog, the month list correction window, the per-employee detail window and the main menu's
 * list commands. The anonymous-namespace helpers build a two-group organisation with one loan,
 * create its month list, and read rows back through MonthlyFixture. Each detail or list window
 * opened modally is handled by a ModalDriver::onNextModal callback, registered before the click
 * that opens it. init clears the driver's failure flag, so each ModalDriver::failed check covers
 * only that test's callbacks. Results are checked against the recorded messages, the stored month
 * rows and MonthlyFixture::snapshot.
 */
#include "CalculationFixture.h"
#include "MonthlyFixture.h"
#include "app/DecreePrintData.h"
#include "app/WorkingState.h"
#include "definitions/CalculationTexts.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "payroll/PayrollTexts.h"
#include "payroll/ui/MonthListfrm.h"
#include "payroll/ui/MonthDTLPerson.h"
#include "payroll/MonthListModel.h"
#include "payroll/ui/NewList.h"
#include "personnel/DecreeRepository.h"
#include "shell/MainMenuController.h"
#include "common/Numbers.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "support/ModalDriver.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QtTest>

using WindowSteps::child;

namespace {

// Column positions of the salary and the days, the loan grant's code, and the column its deduction
// is posted to.
constexpr int Salary = 6, Days = 191, Loan = 5, LoanColumn = 120;

// Group 1 pays a decree constant at 6 and lets the clerk type the days (191) each month;
// 1001 has a loan of 1,000,000 a month. Group 2 has the same columns.
void organisation(TestDataFolder &folder)
{
    CalculationFixture::openColumn(folder, Salary, QStringLiteral("حقوق پايه"));
    CalculationFixture::openColumn(folder, Days, QStringLiteral("روز كاركرد"));
    // Both groups get the same two columns, so employee 1002 takes the same calculation path as
    // 1001 through its own group file.
    for (int group : {1, 2}) {
        CalculationFixture::addGroup(folder, group, QStringLiteral("گروه %1").arg(group));
        MonthlyFixture::setGroupColumn(folder, group, Salary, CalculationTexts::WayDecreeConstant());
        MonthlyFixture::setGroupColumn(folder, group, Days, CalculationTexts::WayMonthlyVariable());
    }
    TestOrganisation(folder.base())
        .employee(MonthlyFixture::person(1001, 1, {{Salary, 1000000}, {Days, 30}}))
        .employee(MonthlyFixture::person(1002, 2, {{Salary, 2000000}, {Days, 30}}));
    // Grant 5 for 1001 in slot 0, with a share of 1,000,000 and 2,500,000 remaining; one month
    // list leaves 1,500,000, the figure the tests expect.
    MonthlyFixture::addGrant(folder, Loan, 1001, 1, LoanColumn, true, 1000000, 2500000);
}

void withList(TestDataFolder &folder)
{
    organisation(folder);
    // The list is made for year 1401, month 7, with 30 days, the month monthRow reads.
    QVERIFY(MonthListCreation(folder.context()).create(1401, 7, 30));
    // Creation leaves its own confirmation behind; clearing it makes later last() and size()
    // checks see only what the test itself causes.
    folder.messages.clear();
}

RefListRow monthRow(TestDataFolder &folder, int code)
{
    for (const RefListRow &row : MonthlyFixture::monthRows(folder, 1401, 7))
        if (row.HandyCode == code)
            return row;
    // A default row comes back for a code not in the list.
    return {};
}

void refuse(const QString &path, const QString &table, const QString &event)
{
    // The trigger aborts every matching write with the text 'refused', which the test then looks
    // for in the error message.
    Database(path).execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(event, table));
}

QString cell(QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

int rowOf(QTableView *grid, int code)
{
    // Column 1 holds the employee code; -1 means the code has no row.
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        if (cell(grid, row, 1) == QString::number(code))
            return row;
    return -1;
}

} // namespace

class MonthlyWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this reset, a failed modal callback in one test would make ModalDriver::failed
    // report it in the next.
    void init() { ModalDriver::resetFailure(); }

    // The proposal, the boxes' checks as they are left, and OK creating the list.
    void newListThroughTheWindow()
    {
        // A fixed day for the folder keeps NewList's proposal predictable: 1401, month 1, day 30.
        TestDataFolder folder(QDate(2022, 3, 1)); // 1400/12/10
        organisation(folder);
        NewList window(folder.context());
        auto *year = child<QLineEdit>(window, "YT");
        auto *month = child<QLineEdit>(window, "MT");
        auto *day = child<QLineEdit>(window, "DT");
        QCOMPARE(year->text(), QStringLiteral("1401"));
        QCOMPARE(month->text(), QStringLiteral("1"));
        QCOMPARE(day->text(), QStringLiteral("30"));
        QCOMPARE(child<QComboBox>(window, "MC")->currentIndex(), 0);

        // out-of-range boxes are put right, never refused; before the first list this Esfand
        // may be paid too
        year->setText(QStringLiteral("1399"));
        // setText does not emit editingFinished, so the signal is raised by hand to run the
        // window's correction of the box.
        emit year->editingFinished();
        QCOMPARE(year->text(), QStringLiteral("1400"));
        year->setText(QStringLiteral("1401"));
        // Persian digits are read as numbers: 15 is above the last month and is clamped to 12, and
        // the month combo follows to index 11.
        month->setText(QStringLiteral("۱۵"));
        emit month->editingFinished();
        QCOMPARE(month->text(), QStringLiteral("12"));
        QCOMPARE(child<QComboBox>(window, "MC")->currentIndex(), 11);
        month->setText(QStringLiteral("7"));
        day->setText(QStringLiteral("45")); // checked again by OK

        // Records the highest progress value reached, to show the bar actually moved during
        // creation.
        int largestStep = -1;
        connect(child<QProgressBar>(window, "PB1"), &QProgressBar::valueChanged, this,
                [&largestStep](int value) { largestStep = std::max(largestStep, value); });
        WindowSteps::click(&window, QStringLiteral("OkCmd"));
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(folder.messages.last(), PayrollTexts::ListCreated());
        QVERIFY(largestStep > 0);
        QVERIFY(!child<QWidget>(window, "Frame2")->isVisible());
        const std::optional<ListEntry> last = HistoryStore::last(folder.base());
        QVERIFY(last);
        QCOMPARE(last->Year, 1401);
        QCOMPARE(last->Month, 7);
        QCOMPARE(last->Day, 30);
        // One row each for 1001 and 1002.
        QCOMPARE(MonthlyFixture::monthRows(folder, 1401, 7).size(), size_t(2));
    }

    // A list that cannot be made leaves the window open with what was typed.
    void newListRefusedStaysOpen()
    {
        TestDataFolder folder(QDate(2022, 3, 1));
        organisation(folder);
        // With group 2's file gone, creation fails on employee 1002 and names that employee in the
        // message.
        QFile::remove(folder.paths().groupFile(2));
        NewList window(folder.context());
        window.show();
        WindowSteps::click(&window, QStringLiteral("OkCmd"));
        QVERIFY(window.isVisible());
        QVERIFY(folder.messages.last().contains(QStringLiteral("1002")));
        // A refused creation records no history entry.
        QVERIFY(HistoryStore::entries(folder.base()).empty());
    }

    void correctOneEmployee_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("days");
        QTest::newRow("days") << QStringLiteral("15") << qint64(15);
        QTest::newRow("persian digits") << QStringLiteral("۱۰") << qint64(10);
        // Text with no digits is stored as 0 days rather than refused.
        QTest::newRow("letters store 0") << QStringLiteral("abc") << qint64(0);
    }

    // The typed days are saved and the decree constant recalculated from the reference row,
    // exactly; the loan remainder follows the new deduction.
    void correctOneEmployee()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, days);
        TestDataFolder folder;
        withList(folder);
        MonthListfrm list(folder.context());
        QVERIFY(list.isOpen());
        QCOMPARE(child<QLabel>(list, "TitleLB")->text(), PayrollTexts::CorrectionTitle().arg(QStringLiteral("مهر")).arg(1401));
        QCOMPARE(child<QComboBox>(list, "cbMonthDays")->currentText(), QStringLiteral("30"));
        auto *grid = child<QTableView>(list, "MSFG1");
        const int row = rowOf(grid, 1001);
        // Makes 1001 current, so the Correct command opens that employee's detail window.
        grid->setCurrentIndex(grid->model()->index(row, 0));

        // The callback runs when the window named MonthDTLPerson opens, inside the click below.
        ModalDriver::onNextModal([&](QWidget *detail) {
            QCOMPARE(child<QLabel>(*detail, "Label4_0")->text(), QStringLiteral("روزهاي كاركرد"));
            // Days is the only monthly variable, so only the first caption and box are in use and
            // the second box stays hidden.
            QVERIFY(!child<QLineEdit>(*detail, "Text2_1")->isVisibleTo(detail));
            auto *box = child<QLineEdit>(*detail, "Text2_0");
            QCOMPARE(box->text(), QStringLiteral("30"));
            box->setText(typed);
            WindowSteps::click(detail, QStringLiteral("OkCmd"));
            // OK saves but leaves the detail window open; only Exit closes it and returns control
            // to the list.
            QVERIFY(detail->isVisible());
            WindowSteps::click(detail, QStringLiteral("ExitCmd"));
        }, QStringLiteral("MonthDTLPerson"));
        WindowSteps::click(&list, QStringLiteral("CorrectCmd"));
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(folder.messages.last(), PayrollTexts::InformationSaved());
        // a confirmation that goes by itself, as the other confirmations do
        QCOMPARE(folder.messages.entries.last().kind, RecordingMessages::Kind::Timed);

        const RefListRow saved = monthRow(folder, 1001);
        QCOMPARE(saved.column(Days), Amount::fromWhole(days));
        // The decree constant is scaled by the typed days over the 30 days of the month: 15 days
        // gives 15 × 1,000,000 / 30 = 500,000.
        QCOMPARE(saved.column(Salary), *Amount::fromDouble(double(days) * (1000000.0 / 30.0)));
        QCOMPARE(saved.column(LoanColumn), Amount::fromWhole(1000000));
        // 2,500,000 remaining minus the 1,000,000 deduction leaves 1,500,000.
        QCOMPARE(saved.remainders[0], Amount::fromWhole(1500000));
        // the grid shows what was stored
        QCOMPARE(cell(grid, rowOf(grid, 1001), 5), Numbers::FormatAmount(saved.column(Salary)));
        // 1002 keeps its creation-time value: with integer division, 2,000,000 / 30 = 66,666, and
        // 30 × 66,666 = 1,999,980.
        QCOMPARE(monthRow(folder, 1002).column(Salary), Amount::fromWhole(30 * (2000000 / 30)));
    }

    // Each monthly variable's caption stands right beside its own box, on its row, whatever
    // the lengths of the captions around it.
    void captionsStandBesideTheirOwnBoxes()
    {
        TestDataFolder folder;
        organisation(folder);
        const QStringList captions{QStringLiteral("ساعات اضافه كار"), QStringLiteral("پاداش"),
                                   QStringLiteral("ماموريت"), QStringLiteral("ساعات كسر كار ماهانه كاركنان")};
        for (int k = 0; k < captions.size(); ++k) {
            // Columns 192 to 195 get captions of different lengths, all typed monthly in group 1,
            // so the layout is tested with uneven text.
            CalculationFixture::openColumn(folder, 192 + k, captions[k]);
            MonthlyFixture::setGroupColumn(folder, 1, 192 + k, CalculationTexts::WayMonthlyVariable());
        }
        QVERIFY(MonthListCreation(folder.context()).create(1401, 7, 30));
        MonthListModel list(folder.context());
        QVERIFY(list.open());
        // Ordering by number and making 1001 current picks which employee the detail window shows.
        list.setOrder(RegisterOrder::Number);
        list.setCurrent(list.find(QStringLiteral("1001")));
        MonthDTLPerson window(folder.context(), list);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        int shown = 0;
        // The window has 36 caption and box pairs, Label4_i and Text2_i. Each caption must be its
        // box's buddy, even when hidden.
        for (int i = 0; i < 36; ++i) {
            auto *label = child<QLabel>(window, QStringLiteral("Label4_%1").arg(i).toLatin1().constData());
            auto *box = child<QLineEdit>(window, QStringLiteral("Text2_%1").arg(i).toLatin1().constData());
            QCOMPARE(label->buddy(), box);
            if (!label->isVisible())
                continue;
            ++shown;
            const QString name = label->text();
            QVERIFY2(box->isVisible(), qPrintable(name));
            // where the caption's letters are drawn, in the window's coordinates
            const QSize textSize = label->fontMetrics().size(0, name);
            const QRect text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), textSize, label->contentsRect())
                                   .translated(label->mapTo(&window, QPoint(0, 0)));
            const QRect boxRect(box->mapTo(&window, QPoint(0, 0)), box->size());
            // Caption and box count as on one row when their vertical centres differ by at most 4
            // pixels.
            QVERIFY2(qAbs(text.center().y() - boxRect.center().y()) <= 4, qPrintable(name));
            // right to left: the caption's last letter just right of its box
            const int gap = text.left() - boxRect.right();
            QVERIFY2(gap >= 0 && gap <= 16, qPrintable(QStringLiteral("%1: %2 px from its box").arg(name).arg(gap)));
            // no other box stands nearer to the caption
            for (QLineEdit *other : window.findChildren<QLineEdit *>()) {
                if (other == box || !other->isVisible())
                    continue;
                const QRect otherRect(other->mapTo(&window, QPoint(0, 0)), other->size());
                // Only boxes on the same row could be mistaken for the caption's own box.
                if (qAbs(otherRect.center().y() - boxRect.center().y()) > 4)
                    continue;
                const int distance = qMin(qAbs(otherRect.left() - text.right()), qAbs(text.left() - otherRect.right()));
                QVERIFY2(distance > gap, qPrintable(QStringLiteral("%1 is nearer to %2").arg(name, other->objectName())));
            }
        }
        // Days plus the four added captions, so five pairs shown.
        QCOMPARE(shown, 1 + int(captions.size()));
    }

    // Previous and next stop at either end with their messages and load nothing.
    void previousAndNextStopAtTheEnds()
    {
        TestDataFolder folder;
        withList(folder);
        MonthListfrm list(folder.context());
        // OP2 orders by code, so 1001 is first and 1002 last.
        child<QAbstractButton>(list, "OP2")->click();
        ModalDriver::onNextModal([&](QWidget *detail) {
            QCOMPARE(child<QLineEdit>(*detail, "CodeText")->text(), QStringLiteral("1001"));
            WindowSteps::click(detail, QStringLiteral("PrevEMPCmd"));
            QCOMPARE(folder.messages.last(), PayrollTexts::FirstEmployee());
            // Moving to the next employee drops this typed value; the check on 1001 at the end
            // proves nothing was saved.
            child<QLineEdit>(*detail, "Text2_0")->setText(QStringLiteral("5")); // typed, not saved
            WindowSteps::click(detail, QStringLiteral("NextEMPCmd"));
            QCOMPARE(child<QLineEdit>(*detail, "CodeText")->text(), QStringLiteral("1002"));
            // 1002's stored 30 is loaded, not the 5 typed for 1001.
            QCOMPARE(child<QLineEdit>(*detail, "Text2_0")->text(), QStringLiteral("30"));
            WindowSteps::click(detail, QStringLiteral("NextEMPCmd"));
            QCOMPARE(folder.messages.last(), PayrollTexts::LastEmployee());
            WindowSteps::click(detail, QStringLiteral("ExitCmd"));
        }, QStringLiteral("MonthDTLPerson"));
        WindowSteps::click(&list, QStringLiteral("CorrectCmd"));
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(monthRow(folder, 1001).column(Days), Amount::fromWhole(30));
    }

    void searchThenEnterOpensTheFoundEmployee_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("typed");
        QTest::newRow("by family name") << QStringLiteral("OP1") << QStringLiteral("خانواده1002");
        QTest::newRow("by code") << QStringLiteral("OP2") << QStringLiteral("۱۰۰۲");
    }

    // The search box makes the first row at or after the typed text current; Enter from the
    // box opens that employee's correction window.
    void searchThenEnterOpensTheFoundEmployee()
    {
        QFETCH(QString, order);
        QFETCH(QString, typed);
        TestDataFolder folder;
        withList(folder);
        MonthListfrm list(folder.context());
        // The data row picks the order button, so the search runs on family name or on code.
        child<QAbstractButton>(list, order.toLatin1().constData())->click();
        auto *search = child<QLineEdit>(list, "Text1");
        // Setting the text alone moves the current row; no Enter is needed for the search.
        search->setText(typed);
        auto *grid = child<QTableView>(list, "MSFG1");
        QCOMPARE(grid->currentIndex().row(), rowOf(grid, 1002));
        QString opened;
        ModalDriver::onNextModal([&](QWidget *detail) {
            opened = child<QLineEdit>(*detail, "CodeText")->text();
            WindowSteps::click(detail, QStringLiteral("ExitCmd"));
        }, QStringLiteral("MonthDTLPerson"));
        // Return pressed in the search box, not the grid, must open the found employee.
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(opened, QStringLiteral("1002"));
    }

    // Calculate-all with 31 days chosen: the employee whose group file is gone is named and
    // skipped, the other is recalculated and saved.
    // The print command hands the decree printout the employee's latest decree with its stored
    // constants and the number of pairs shown; an employee without a decree is told so.
    void printCommandPrintsTheLatestDecree()
    {
        TestDataFolder folder;
        withList(folder);
        DecreeRepository decrees(folder.base());
        // Employee 1001 has decrees 3, 7 and 2, inserted out of order; the one expected, 7, is the
        // highest number, not the last inserted. Decree 9 belongs to an employee who is not in the
        // list.
        for (const auto &[number, employee, salary] : {std::tuple{3, 1001, 900000}, std::tuple{7, 1001, 1000000},
                                                       std::tuple{2, 1001, 800000}, std::tuple{9, 1005, 5000000}}) {
            DecreeRecord decree;
            decree.HandyCode = number;
            decree.EmployeeCode = employee;
            decree.Staff_Code = 1;
            decree.Family_Name = QStringLiteral("خانواده%1").arg(employee);
            decree.setValue(Salary, Amount::fromWhole(salary));
            decrees.insert(decree);
        }
        {
            MonthListfrm list(folder.context());
            ModalDriver::onNextModal([&](QWidget *detail) {
                QVERIFY(!child<QPushButton>(*detail, "Command1")->isEnabled());
                WindowSteps::click(detail, QStringLiteral("ExitCmd"));
            }, QStringLiteral("MonthDTLPerson"));
            WindowSteps::click(&list, QStringLiteral("CorrectCmd"));
            QVERIFY(!ModalDriver::failed());
        }
        std::vector<DecreePrintData> printed;
        AppContext context = folder.context();
        // Printouts are captured instead of printed, so their contents can be checked.
        context.printDecree = [&](const DecreePrintData &decree, QObject *) { printed.push_back(decree); };
        MonthListfrm list(context);
        child<QAbstractButton>(list, "OP2")->click();
        ModalDriver::onNextModal([&](QWidget *detail) {
            QCOMPARE(child<QLineEdit>(*detail, "CodeText")->text(), QStringLiteral("1001"));
            child<QLineEdit>(*detail, "Text2_0")->setText(QStringLiteral("12")); // typed, not saved
            WindowSteps::click(detail, QStringLiteral("Command1"));
            QCOMPARE(printed.size(), size_t(1));
            QCOMPARE(printed[0].number, QStringLiteral("7"));
            QCOMPARE(printed[0].familyName, QStringLiteral("خانواده1001"));
            // Only Salary was given to the decree, so one constant pair is handed over.
            QCOMPARE(printed[0].constants.size(), size_t(1));
            QCOMPARE(printed[0].constants[0].amount, Amount::fromWhole(1000000));
            WindowSteps::click(detail, QStringLiteral("NextEMPCmd"));
            // 1002 has no decree, so nothing more is printed and the message says so.
            WindowSteps::click(detail, QStringLiteral("Command1"));
            QCOMPARE(printed.size(), size_t(1));
            QCOMPARE(folder.messages.last(), QStringLiteral("براي اين كارمند حكمي ثبت نشده است"));
            WindowSteps::click(detail, QStringLiteral("ExitCmd"));
        }, QStringLiteral("MonthDTLPerson"));
        WindowSteps::click(&list, QStringLiteral("CorrectCmd"));
        QVERIFY(!ModalDriver::failed());
        // The 12 typed before printing was never saved.
        QCOMPARE(monthRow(folder, 1001).column(Days), Amount::fromWhole(30));
    }

    void calculateAllSkipsAnEmployeeWithoutGroupFile()
    {
        TestDataFolder folder;
        withList(folder);
        // A copy of 1002's row, taken while its group file still exists, to show the skip changed
        // nothing.
        const RefListRow before = monthRow(folder, 1002);
        QFile::remove(folder.paths().groupFile(2));
        MonthListfrm list(folder.context());
        // Choosing 31 in the combo is written to the working state at once; the recalculation uses
        // it.
        child<QComboBox>(list, "cbMonthDays")->setCurrentText(QStringLiteral("31"));
        QCOMPARE(folder.state.MonthDays, int16_t(31));
        int largestStep = -1;
        connect(child<QProgressBar>(list, "PB1"), &QProgressBar::valueChanged, this,
                [&largestStep](int value) { largestStep = std::max(largestStep, value); });
        WindowSteps::click(&list, QStringLiteral("AllCalculatetionCmd"));
        // The progress reaches 2, one step per employee, including the skipped one.
        QCOMPARE(largestStep, 2);
        QCOMPARE(folder.messages.entries.size(), 1);
        // Only the part of the skipped-employees text before its colon is fixed; the codes follow
        // after it.
        QVERIFY(folder.messages.last().startsWith(PayrollTexts::EmployeesSkipped().section(u':', 0, 0)));
        QVERIFY(folder.messages.last().contains(QStringLiteral("1002")));
        QVERIFY(!folder.messages.last().contains(QStringLiteral("1001")));
        // 1001 is recalculated over 31 days: 30 × 1,000,000 / 31.
        QCOMPARE(monthRow(folder, 1001).column(Salary), *Amount::fromDouble(30 * (1000000.0 / 31.0)));
        QCOMPARE(monthRow(folder, 1002).columns, before.columns);
    }

    void calculateAllOnAnEmptyList()
    {
        TestDataFolder folder;
        // A group with no employees lets a list be created that has no rows.
        CalculationFixture::addGroup(folder, 1, QStringLiteral("گروه"));
        QVERIFY(MonthListCreation(folder.context()).create(1401, 7, 30));
        MonthListfrm list(folder.context());
        WindowSteps::click(&list, QStringLiteral("AllCalculatetionCmd"));
        QCOMPARE(folder.messages.last(), PayrollTexts::NoEmployeeInList());
        WindowSteps::click(&list, QStringLiteral("CorrectCmd"));
        QCOMPARE(folder.messages.last(), PayrollTexts::NoneSelected());
    }

    // A refused write, saving one employee or calculating all, leaves the month file as it was
    // and the window open.
    void refusedWriteLeavesTheMonthFile()
    {
        TestDataFolder folder;
        withList(folder);
        const QString path = folder.paths().monthFile(1401, 7);
        // The trigger on the month file's RefList makes every row update fail.
        refuse(path, QStringLiteral("RefList"), QStringLiteral("UPDATE"));
        const QString before = MonthlyFixture::snapshot(folder);
        MonthListfrm list(folder.context());
        list.show();
        // 31 days ensures calculate-all would change rows if its write were not refused.
        child<QComboBox>(list, "cbMonthDays")->setCurrentText(QStringLiteral("31"));
        WindowSteps::click(&list, QStringLiteral("AllCalculatetionCmd"));
        QVERIFY(folder.messages.last().contains(QStringLiteral("refused")));
        QVERIFY(list.isVisible());

        ModalDriver::onNextModal([&](QWidget *detail) {
            child<QLineEdit>(*detail, "Text2_0")->setText(QStringLiteral("12"));
            WindowSteps::click(detail, QStringLiteral("OkCmd"));
            QVERIFY(detail->isVisible());
            QCOMPARE(child<QLineEdit>(*detail, "Text2_0")->text(), QStringLiteral("12"));
            QVERIFY(folder.messages.last() != PayrollTexts::InformationSaved());
            WindowSteps::click(detail, QStringLiteral("ExitCmd"));
        }, QStringLiteral("MonthDTLPerson"));
        WindowSteps::click(&list, QStringLiteral("CorrectCmd"));
        QVERIFY(!ModalDriver::failed());
        // Neither the refused calculation nor the refused save left any trace in the history,
        // grants, postings or list files.
        QCOMPARE(MonthlyFixture::snapshot(folder), before);
    }

    // The menu's commands of the monthly cycle: their guards, and deleting only on yes.
    void menuCommands()
    {
        TestDataFolder folder;
        MainMenuController menu(folder.context());
        // Registering the window catalogue lets the menu's commands open their windows.
        WindowCatalog::registerAll(menu, folder.context(), nullptr);
        for (const char *command : {"CreateListM", "CorrectListM", "DeleteListM"})
            QVERIFY(menu.isAvailable(QString::fromLatin1(command)));

        // With no employee group defined, creation is refused before any window opens.
        QVERIFY(!menu.trigger(QStringLiteral("CreateListM")));
        QCOMPARE(folder.messages.last(), QStringLiteral("در قسمت تعاريف بايد حداقل يك گروه كارمند ايجاد كنيد"));
        QVERIFY(!menu.trigger(QStringLiteral("CorrectListM")));
        QCOMPARE(folder.messages.last(), QStringLiteral("هيچ ليستي جهت تصحيح وجود ندارد !!"));
        folder.messages.clear();
        // Delete with no list returns true and only reports that there is nothing to delete,
        // without asking a question.
        QVERIFY(menu.trigger(QStringLiteral("DeleteListM")));
        QCOMPARE(folder.messages.texts(), QStringList{PayrollTexts::NoListToDelete()}); // nothing asked

        withList(folder);
        // A second list for month 8 makes month 8 the last list, the one delete must name.
        QVERIFY(MonthListCreation(folder.context()).create(1401, 8, 30));
        // The list window opened by the menu is closed with Exit, so trigger can return.
        ModalDriver::onNextModal([](QWidget *window) { WindowSteps::click(window, QStringLiteral("ExitCmd")); },
                                 QStringLiteral("MonthListfrm"));
        QVERIFY(menu.trigger(QStringLiteral("CorrectListM")));
        QVERIFY(!ModalDriver::failed());

        // no (Escape) keeps the list
        const QString before = MonthlyFixture::snapshot(folder);
        folder.messages.clear();
        // The queued false answers the delete question as no.
        folder.messages.answers = {false};
        menu.trigger(QStringLiteral("DeleteListM"));
        QCOMPARE(folder.messages.entries.size(), 1);
        QVERIFY(folder.messages.entries[0].kind == RecordingMessages::Kind::DestructiveQuestion);
        QCOMPARE(folder.messages.entries[0].text, QStringLiteral("آيا آخرين ليست، ليست آبان ماه سال 1401، حذف شود؟"));
        QCOMPARE(MonthlyFixture::snapshot(folder), before);

        // yes deletes month 8 and takes back the posting of month 7
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(1500000));
        folder.messages.answers = {true};
        menu.trigger(QStringLiteral("DeleteListM"));
        QCOMPARE(folder.messages.last(), PayrollTexts::ListDeleted());
        QCOMPARE(HistoryStore::last(folder.base())->Month, 7);
        QVERIFY(!QFile::exists(folder.paths().monthFile(1401, 8)));
        QCOMPARE(MonthlyFixture::remained(folder, Loan), qint64(2500000));
    }
};

DOLVIRA_TEST_CLASS(MonthlyWindowsTest)

#include "MonthlyWindowsTest.moc"
