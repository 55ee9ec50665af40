/*
 * Drives PrintWindow as a user would, finding its widgets by object name, clicking buttons and
 * setting combos, against a TestDataFolder filled through PrintFixture. twoMonths sets up History
 * months 1400/12, 1401/1 and 1401/2, a reference list of 20 and 30 and two REPORT definitions, A
 * and AB. The print action given to a window records each PrintRequest and its parent widget, and
 * the tests check grids, combos, messages and the rows left in the ListPrint work table. A modal
 * search window is answered through a ModalDriver handler queued before the button that opens it
 * is clicked.
 */
#include "PrintFixture.h"
#include "support/TestRegistry.h"

#include "reports/ui/PrintWindow.h"
#include "storage/Database.h"
#include "storage/Statement.h"
#include "support/ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace PrintFixture;

namespace {

// Helpers that find a window's child by object name.
void click(QWidget *window, const QString &name) { QTest::mouseClick(window->findChild<QPushButton *>(name), Qt::LeftButton); }
QTableView *grid(QWidget *window, const QString &name) { return window->findChild<QTableView *>(name); }
QComboBox *combo(QWidget *window, const QString &name) { return window->findChild<QComboBox *>(name); }

// Reads the display text of one column, top to bottom, from the view's model.
QStringList column(QTableView *view, int column)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

void twoMonths(TestDataFolder &folder)
{
    addEmployees(folder, {{30, QStringLiteral("علي"), QStringLiteral("احمدي")},
                          {10, QStringLiteral("رضا"), QStringLiteral("يزدي")},
                          {20, QStringLiteral("مينا"), QStringLiteral("پارسا")}});
    // 1400/12 holds only employee 10, 1401/1 adds 20 and 1401/2 holds all three.
    addMonth(folder, 1400, 12, {{10}});
    addMonth(folder, 1401, 1, {{10}, {20}});
    addMonth(folder, 1401, 2, {{10}, {20}, {30}});
    addReference(folder, {20, 30});
    // Both definitions read position 1; AB has AutoNumber 2, which a print with ReportCombo at
    // index 1 must carry.
    addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("A"), {{QStringLiteral("HF1"), 1}});
    addDefinition(folder, QStringLiteral("REPORT"), 2, QStringLiteral("AB"), {{QStringLiteral("HF1"), 1}});
}

// Returns -1 when the count query yields no row.
int rowCount(TestDataFolder &folder, const QString &table)
{
    Statement query = folder.base().prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return query.step() ? int(query.int64(0)) : -1;
}

} // namespace

class PrintWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A window with no definition of its kind says which menu item makes one, and only then.
    void firstStepHintOnlyWithoutDefinitions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");     // the definition added; "" for none
        QTest::addColumn<QString>("menuItem");  // named in the hint; "" when no hint
        // Kinds travel through the data table as int and are cast back with
        // PrintRequest::Kind(kind).
        const int report = int(PrintRequest::Kind::MonthReport), period = int(PrintRequest::Kind::PeriodReport),
                  payslips = int(PrintRequest::Kind::Payslips);
        QTest::newRow("report, none") << report << "" << "«گزارش ها»";
        QTest::newRow("report, one") << report << "REPORT" << "";
        QTest::newRow("period, none") << period << "" << "«گزارش ها»";
        QTest::newRow("payslips, none") << payslips << "" << "«فيش حقوقي»";
        // A REPORT definition does not count for payslips, which need a Fish_Def one.
        QTest::newRow("payslips, a report only") << payslips << "REPORT" << "«فيش حقوقي»";
        QTest::newRow("payslips, one") << payslips << "Fish_Def" << "";
    }

    void firstStepHintOnlyWithoutDefinitions()
    {
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, menuItem);
        TestDataFolder folder;
        addEmployees(folder, {{10, QStringLiteral("رضا"), QStringLiteral("يزدي")}});
        addMonth(folder, 1401, 1, {{10}});
        addReference(folder, {10});
        // An empty table name adds no definition.
        if (!table.isEmpty())
            addDefinition(folder, table, 1, QStringLiteral("A"), {{QStringLiteral("HF1"), 1}});
        // The print action ignores its arguments; this test never prints.
        PrintWindow window(folder.context(), PrintRequest::Kind(kind), [](const PrintRequest &, QWidget *) {});
        window.show();
        auto *hint = window.findChild<QLabel *>(QStringLiteral("FirstStepHint"));
        // Without a hint, the definition combo of the window's kind must be enabled.
        if (menuItem.isEmpty()) {
            QVERIFY(!hint);
            QVERIFY(combo(&window, kind == int(PrintRequest::Kind::Payslips) ? QStringLiteral("FishCombo") : QStringLiteral("ReportCombo"))->isEnabled());
            return;
        }
        QVERIFY(hint && hint->isVisible());
        QVERIFY2(hint->text().contains(QStringLiteral("«تعاريف»")) && hint->text().contains(menuItem), qPrintable(hint->text()));
        // A payslip hint carries one more phrase than a report hint.
        if (kind == int(PrintRequest::Kind::Payslips))
            QVERIFY(hint->text().contains(QStringLiteral("خالص پرداختي")));
        // While the hint shows, the print button is disabled.
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("PRNCmd"))->isEnabled());
    }

    void monthReportWindowPrintsTheChosenEmployees()
    {
        TestDataFolder folder;
        twoMonths(folder);
        std::vector<PrintRequest> requests;
        std::vector<QWidget *> parents;
        PrintWindow window(folder.context(), PrintRequest::Kind::MonthReport, [&](const PrintRequest &r, QWidget *parent) {
            requests.push_back(r);
            parents.push_back(parent);
        });
        QCOMPARE(window.objectName(), QStringLiteral("PrintRptFRM"));
        QCOMPARE(window.windowTitle(), QStringLiteral("چاپ گزارشات"));
        // The window opens on the last History month, 1401/2.
        QCOMPARE(combo(&window, QStringLiteral("YearCombo"))->currentText(), QStringLiteral("1401"));
        QCOMPARE(combo(&window, QStringLiteral("MonthCombo"))->currentText(), QStringLiteral("ارديبهشت"));
        QVERIFY(window.findChild<QCheckBox *>(QStringLiteral("chkNoNumber")));
        QTableView *available = grid(&window, QStringLiteral("MSFG1"));
        QTableView *chosen = grid(&window, QStringLiteral("MSFG2"));
        // 1401/2 lists all three, with family names in column 0 and the employee number in column
        // 2.
        QCOMPARE(column(available, 0), (QStringList{QStringLiteral("احمدي"), QStringLiteral("پارسا"), QStringLiteral("يزدي")}));
        QCOMPARE(available->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("شماره كارمندي"));

        // Printing with nobody chosen only shows a message.
        click(&window, QStringLiteral("PRNCmd"));
        QCOMPARE(folder.messages.texts().last(), QStringLiteral("هيچ كارمندي جهت چاپ گزارش انتخاب نشده است"));

        // the last row moves; the cursor goes up to the row above
        available->setCurrentIndex(available->model()->index(2, 1));
        // Command2 moves the current row, here employee 10.
        click(&window, QStringLiteral("Command2"));
        QCOMPARE(column(chosen, 2), QStringList{QStringLiteral("10")});
        QCOMPARE(available->currentIndex().row(), 1);
        QCOMPARE(available->currentIndex().column(), 0);
        // OP2 is set through its checked property; after Command4 moves the rest, the chosen grid
        // reads 10, 20, 30.
        window.findChild<QWidget *>(QStringLiteral("OP2"))->setProperty("checked", true);
        click(&window, QStringLiteral("Command4"));
        QCOMPARE(column(chosen, 2), (QStringList{QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
        QCOMPARE(available->model()->rowCount(), 0);

        // Index 1 is AB, AutoNumber 2.
        combo(&window, QStringLiteral("ReportCombo"))->setCurrentIndex(1);
        click(&window, QStringLiteral("PRNCmd"));
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].definition, int64_t(2));
        QCOMPARE(requests[0].year, 1401);
        QCOMPARE(requests[0].month, 2);
        // The action receives the window itself as parent.
        QCOMPARE(parents[0], &window);
        QCOMPARE(requests[0].period, QStringLiteral("ارديبهشت ماه سال  1401"));
        QCOMPARE(rowCount(folder, QStringLiteral("ListPrint")), 3);

        // another month refills the lists from its file
        combo(&window, QStringLiteral("YearCombo"))->setCurrentIndex(0);
        // 1400 has only month 12, holding only employee 10, and the chosen list is cleared.
        QCOMPARE(column(available, 2), QStringList{QStringLiteral("10")});
        QCOMPARE(chosen->model()->rowCount(), 0);

        // Escape closes the window, which empties ListPrint.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(rowCount(folder, QStringLiteral("ListPrint")), 0);
    }

    void selectionWindowNarrowsTheList()
    {
        TestDataFolder folder;
        twoMonths(folder);
        PrintWindow window(folder.context(), PrintRequest::Kind::MonthReport, {});
        // Queued before SelectCmd is clicked, this runs on the next modal named Search_PRN, fills
        // DataTxt(2) and confirms with OkCmd.
        ModalDriver::onNextModal([](QWidget *search) {
            search->findChild<QLineEdit *>(QStringLiteral("DataTxt(2)"))->setText(QStringLiteral("15"));
            click(search, QStringLiteral("OkCmd"));
        }, QStringLiteral("Search_PRN"));
        click(&window, QStringLiteral("SelectCmd"));
        QVERIFY(!ModalDriver::failed());
        // Entering 15 leaves 30 and 20 chosen, in that order, with nothing available; 10 is in
        // neither list.
        QCOMPARE(grid(&window, QStringLiteral("MSFG1"))->model()->rowCount(), 0);
        QCOMPARE(column(grid(&window, QStringLiteral("MSFG2")), 2), (QStringList{QStringLiteral("30"), QStringLiteral("20")}));
    }

    void periodWindowOffersTheSpanAndTheReferenceList()
    {
        TestDataFolder folder;
        twoMonths(folder);
        std::vector<PrintRequest> requests;
        PrintWindow window(folder.context(), PrintRequest::Kind::PeriodReport, [&](const PrintRequest &r, QWidget *) { requests.push_back(r); });
        QCOMPARE(window.objectName(), QStringLiteral("PrintTermRptFRM"));
        // The span opens from the first History month, 1400/12, to the last, 1401/2.
        QCOMPARE(combo(&window, QStringLiteral("YearCombo"))->currentText(), QStringLiteral("1400"));
        QCOMPARE(combo(&window, QStringLiteral("MonthCombo"))->currentText(), QStringLiteral("اسفند"));
        QCOMPARE(combo(&window, QStringLiteral("ToYearCombo"))->currentText(), QStringLiteral("1401"));
        QCOMPARE(combo(&window, QStringLiteral("ToMonthCombo"))->currentText(), QStringLiteral("ارديبهشت"));
        // ToMonthCombo holds only the months History lists for the to year: 1 and 2.
        QCOMPARE(combo(&window, QStringLiteral("ToMonthCombo"))->count(), 2);
        // The no-figures check box appears only for month reports.
        QVERIFY(!window.findChild<QCheckBox *>(QStringLiteral("chkNoNumber")));
        // The list comes from the reference list, 30 and 20, not from a month file.
        QCOMPARE(column(grid(&window, QStringLiteral("MSFG1")), 2), (QStringList{QStringLiteral("30"), QStringLiteral("20")}));
        click(&window, QStringLiteral("Command4"));
        click(&window, QStringLiteral("PRNCmd"));
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].kind, PrintRequest::Kind::PeriodReport);
        // monthFile is the file of the span's last month.
        QCOMPARE(requests[0].monthFile, folder.paths().monthFile(1401, 2));
        QCOMPARE(requests[0].period,
                 QStringLiteral("گزارش جمعي از اسفند ماه سال  1400 تا ارديبهشت ماه سال  1401"));
    }

    void payslipWindowWithoutDefinitionsCannotPrint()
    {
        TestDataFolder folder;
        twoMonths(folder);
        PrintWindow window(folder.context(), PrintRequest::Kind::Payslips, {});
        QCOMPARE(window.objectName(), QStringLiteral("FishRptFRM"));
        QCOMPARE(window.windowTitle(), QStringLiteral("چاپ فيش حقوقي"));
        // twoMonths writes only REPORT definitions, so payslips have none, yet the month list
        // still loads its three employees.
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("PRNCmd"))->isEnabled());
        QVERIFY(!combo(&window, QStringLiteral("FishCombo"))->isEnabled());
        QCOMPARE(grid(&window, QStringLiteral("MSFG1"))->model()->rowCount(), 3);
    }

    void noHistoryDisablesPrinting()
    {
        TestDataFolder folder;
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("A"), {});
        PrintWindow window(folder.context(), PrintRequest::Kind::MonthReport, {});
        // With no History, printing is disabled and no employees are listed, even with a
        // definition present.
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("PRNCmd"))->isEnabled());
        QCOMPARE(grid(&window, QStringLiteral("MSFG1"))->model()->rowCount(), 0);
    }
};

DOLVIRA_TEST_CLASS(PrintWindowTest)

#include "PrintWindowTest.moc"
