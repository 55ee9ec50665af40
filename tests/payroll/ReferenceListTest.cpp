/*
 * Drives the ReferenceList window over a temporary data folder: its grid of employees and base
 * columns, sorting and incremental search, the search filter, the base-variable dialog and its
 * save, and the commands that open other windows. Helpers in the anonymous namespace write titles
 * and amounts straight into the folder's database and read them back by column ordinal. Each test
 * can then compare what the window shows or saves with the stored rows. Modal windows are answered
 * by callbacks registered with ModalDriver::onNextModal or inNext before the click or key that
 * opens them. ModalDriver::failed is checked afterwards.
 */
#include "payroll/ui/ReferenceList.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"

#include "common/Amount.h"
#include "storage/AtomicFile.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/Statement.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace WindowSteps;

namespace {

// Message texts are compared whole with what the window reported through folder.messages, so they
// must match character for character.
const QString NoneSelected = QStringLiteral("هيچ كارمندي انتخاب نشده است");
const QString MonthlyVariable = QStringLiteral("متغير ماهانه");
// The five in this message matches the five Text2 boxes the base-variable dialog shows.
const QString TooMany = QStringLiteral("تعداد ستونها با تعريف متغير ماهانه از حداكثر 5 بيشتر است و تصحيح ليست ناقص خواهد بود");

// Renames and switches a base column on or off; the tests use the RefTitles AutoCode as the column
// position.
void activate(Database &base, int position, const QString &name, bool active = true)
{
    base.prepare(QStringLiteral("UPDATE RefTitles SET Name = ?2, Activity = ?3 WHERE AutoCode = ?1"))
        .bind(1, position).bind(2, name).bind(3, active).run();
}

// Writes an amount into column C<position> of one employee's RefList row; an unknown code updates
// no row.
void setValue(Database &base, int32_t code, int position, Amount value)
{
    base.prepare(QStringLiteral("UPDATE RefList SET C%1 = ?1 WHERE HandyCode = ?2").arg(position))
        .bind(1, value).bind(2, int64_t(code)).run();
}

// Reads by ordinal within SELECT *, not by column name. In these tests positions 191, 192 and 196
// are read back at ordinals 195, 196 and 200. A missing employee gives -1 whole.
Amount valueAt(Database &base, int32_t code, int ordinal)
{
    Statement query = base.prepare(QStringLiteral("SELECT * FROM RefList WHERE HandyCode = ?1"));
    query.bind(1, int64_t(code));
    if (!query.step())
        return Amount::fromWhole(-1);
    // The stored integer is ticks, turned back into an Amount so comparisons use Amount equality.
    return Amount::fromTicks(query.int64(ordinal));
}

// A staff group whose file makes base-variable columns 191.. monthly variables.
void addGroupWithMonthlyVariables(TestDataFolder &folder, int32_t code, int count)
{
    // The group's file starts as a copy of the group template; titles 191 onward are then named
    // varN with trailing spaces and given the monthly-variable state.
    TestOrganisation(folder.base()).staffGroup(code, QStringLiteral("g"));
    const QString path = folder.paths().groupFile(code);
    // The copy has to exist before Database opens the path, so the group file has the template's
    // tables.
    AtomicFile::copy(folder.paths().groupTemplate(), path);
    Database group(path);
    for (int i = 0; i < count; ++i)
        group.prepare(QStringLiteral("UPDATE RefTitles SET Name = ?2, Activity = 1, State = ?3 WHERE AutoCode = ?1"))
            .bind(1, 191 + i).bind(2, QStringLiteral("var%1  ").arg(i)).bind(3, MonthlyVariable + u' ').run();
    // an active base variable calculated otherwise gets no box
    group.prepare(QStringLiteral("UPDATE RefTitles SET Name = 'other', Activity = 1, State = 'x' WHERE AutoCode = 200")).run();
}

QTableView *grid(QWidget &window)
{
    // The grid is found by its object name.
    return child<QTableView>(window, "MSFG1");
}

QString at(QTableView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

QStringList columnTexts(QTableView *view, int column)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << at(view, row, column);
    return texts;
}

int currentRow(QTableView *view)
{
    // Gives -1 when no index is current.
    return view->selectionModel()->currentIndex().row();
}

} // namespace

class ReferenceListTest : public QObject
{
    Q_OBJECT

private slots:
    // Five fixed columns, then one per active base column in position order; an inactive
    // column is not shown but keeps its values; a disabled employee is not listed; amounts
    // beyond 32 bits show whole.
    void columnsAndValues()
    {
        TestDataFolder folder;
        addGroupWithMonthlyVariables(folder, 1, 0);
        TestOrganisation(folder.base())
            .employee({.code = 7, .name = QStringLiteral("علي"), .family = QStringLiteral("كريمي")})
            .employee({.code = 8, .name = QStringLiteral("رضا"), .family = QStringLiteral("حذفي")});
        // Employee 8 is disabled, so the grid lists only employee 7.
        folder.base().prepare(QStringLiteral("UPDATE RefList SET Enabled = 0 WHERE HandyCode = 8")).run();
        // Every title is switched off first, so only those activated below make columns.
        folder.base().execute(QStringLiteral("UPDATE RefTitles SET Activity = 0"));
        // The name's trailing spaces do not reach the heading, which shows it trimmed.
        activate(folder.base(), 101, QStringLiteral("ماليات  "));
        // Activated out of order (101, 6, 191); the headings must still follow position order 6,
        // 101, 191.
        activate(folder.base(), 6, QStringLiteral("حقوق پايه"));
        activate(folder.base(), 191, QStringLiteral("روز كاركرد"));
        activate(folder.base(), 7, QStringLiteral("inactive"), false);
        setValue(folder.base(), 7, 6, Amount::fromWhole(3'000'000'000));
        setValue(folder.base(), 7, 101, Amount::fromWhole(-125'000));
        setValue(folder.base(), 7, 7, Amount::fromWhole(55));

        ReferenceList window(folder.context());
        QTableView *view = grid(window);
        QStringList headings;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            headings << view->model()->headerData(column, Qt::Horizontal).toString();
        // Five fixed columns plus three active ones make 8.
        QCOMPARE(headings.size(), 8);
        QCOMPARE(headings.mid(5), (QStringList{QStringLiteral("حقوق پايه"), QStringLiteral("ماليات"), QStringLiteral("روز كاركرد")}));
        QCOMPARE(view->model()->rowCount(), 1);
        // The fixed columns hold the row number, the code, family name, first name, and a fifth
        // that shows 1 here.
        QCOMPARE(at(view, 0, 0), QStringLiteral("1"));
        QCOMPARE(at(view, 0, 1), QStringLiteral("7"));
        QCOMPARE(at(view, 0, 2), QStringLiteral("كريمي"));
        QCOMPARE(at(view, 0, 3), QStringLiteral("علي"));
        QCOMPARE(at(view, 0, 4), QStringLiteral("1"));
        QCOMPARE(at(view, 0, 5), QStringLiteral("3,000,000,000"));
        QCOMPARE(at(view, 0, 6), QStringLiteral("-125,000"));
        // Column 7 is inactive and has no heading, yet its 55 is still stored.
        QCOMPARE(valueAt(folder.base(), 7, RefListLayout::ordinalOfColumn(7)), Amount::fromWhole(55));
    }

    // Family names in Persian alphabetical order (پ after ب, گ after ك), codes as numbers.
    void sortingAndIncrementalSearch()
    {
        TestDataFolder folder;
        addGroupWithMonthlyVariables(folder, 1, 0);
        TestOrganisation(folder.base())
            .employee({.code = 100, .name = QStringLiteral("a"), .family = QStringLiteral("گودرزي")})
            .employee({.code = 9, .name = QStringLiteral("b"), .family = QStringLiteral("پارسا")})
            .employee({.code = 20, .name = QStringLiteral("c"), .family = QStringLiteral("كريمي")})
            .employee({.code = 1000, .name = QStringLiteral("d"), .family = QStringLiteral("بهرامي")});

        ReferenceList window(folder.context());
        window.show();
        QTableView *view = grid(window);
        QCOMPARE(columnTexts(view, 2), (QStringList{QStringLiteral("بهرامي"), QStringLiteral("پارسا"),
                                                    QStringLiteral("كريمي"), QStringLiteral("گودرزي")}));
        auto *search = child<QLineEdit>(window, "Text1");
        search->setText(QStringLiteral("ک"));   // the Persian keyboard's kaf finds the stored Arabic one
        QCOMPARE(currentRow(view), 2);
        search->setText(QStringLiteral("ی"));   // after every name: the selection stays
        QCOMPARE(currentRow(view), 2);

        // OP2 orders by code as a number: 9, 20, 100, 1000 rather than text order.
        child<QRadioButton>(window, "OP2")->click();
        QCOMPARE(columnTexts(view, 1), (QStringList{QStringLiteral("9"), QStringLiteral("20"), QStringLiteral("100"),
                                                    QStringLiteral("1000")}));
        // Row numbers are given again after the re-sort.
        QCOMPARE(columnTexts(view, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                    QStringLiteral("4")}));
        QCOMPARE(currentRow(view), 1);   // the selected employee (20) stays selected
        // Searching Persian-digit 21 under code order lands on 100, the first code in order that
        // is not below 21.
        search->setText(QStringLiteral("۲۱"));
        QCOMPARE(at(view, currentRow(view), 1), QStringLiteral("100"));
    }

    void searchNarrowsAndClearRestores()
    {
        TestDataFolder folder;
        addGroupWithMonthlyVariables(folder, 1, 0);
        TestOrganisation(folder.base())
            .employee({.code = 1, .name = QStringLiteral("a"), .family = QStringLiteral("كريمي")})
            .employee({.code = 2, .name = QStringLiteral("b"), .family = QStringLiteral("کريمزاده")})
            .employee({.code = 3, .name = QStringLiteral("c"), .family = QStringLiteral("احمدي")});

        ReferenceList window(folder.context());
        window.show();
        QTableView *view = grid(window);
        auto *narrowed = child<QLabel>(window, "FilterLabel");
        // The label that marks a narrowed list stays hidden until a search narrows it.
        QVERIFY(!narrowed->isVisible());
        // The Search_REF answer is registered before Command2 opens the dialog: DataTxt(1) gets
        // the text and OkCmd closes it.
        inNext(QStringLiteral("Search_REF"), {{QStringLiteral("DataTxt(1)"), QStringLiteral("كريم")}}, QStringLiteral("OkCmd"));
        QVERIFY(click(&window, QStringLiteral("Command2")));
        QVERIFY(!ModalDriver::failed());
        // Only the two matching families remain, still in family-name order, so code 2 comes
        // before 1.
        QCOMPARE(columnTexts(view, 1), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        QVERIFY(narrowed->isVisible());

        // ClearFilterCmd brings back all three rows and hides the label again.
        QVERIFY(click(&window, QStringLiteral("ClearFilterCmd")));
        QCOMPARE(view->model()->rowCount(), 3);
        QVERIFY(!narrowed->isVisible());
    }

    // The sixth monthly-variable column is told once and gets no box; the typed values reach
    // the ordinals of their positions, the grid row is read again.
    void baseVariablesSaved()
    {
        TestDataFolder folder;
        // Six monthly variables at positions 191..196, one more than the dialog's five boxes.
        addGroupWithMonthlyVariables(folder, 1, 6);
        TestOrganisation(folder.base()).employee({.code = 5, .name = QStringLiteral("a"), .family = QStringLiteral("b")});
        // All titles are switched off, then 195 switched on, so the grid's sixth column is
        // position 195.
        folder.base().execute(QStringLiteral("UPDATE RefTitles SET Activity = 0"));
        activate(folder.base(), 195, QStringLiteral("var4"));
        // The amount at position 192 belongs to the second variable and needs more than 32 bits.
        setValue(folder.base(), 5, 192, Amount::fromWhole(4'000'000'000));
        setValue(folder.base(), 5, 196, Amount::fromWhole(77));

        ReferenceList window(folder.context());
        window.show();
        // the row's values are shown (and read) before the save, and read again after it
        QVERIFY(at(grid(window), 0, 5) != QStringLiteral("2,500,000,000"));
        QStringList shown;
        // The callback records each visible box with its label and then types three values:
        // Persian digits with a separator, an amount past 32 bits, and letters.
        ModalDriver::onNextModal([&shown](QWidget *person) {
            for (int i = 0; i < 5; ++i)
                if (auto *box = control<QLineEdit>(person, QStringLiteral("Text2(%1)").arg(i)); box && box->isVisible())
                    shown << control<QLabel>(person, QStringLiteral("Label4(%1)").arg(i))->text() + u'=' + box->text();
            // Persian digits with their thousands separator are saved as 12,500.
            type(person, QStringLiteral("Text2(0)"), QStringLiteral("۱۲٬۵۰۰"));
            type(person, QStringLiteral("Text2(4)"), QStringLiteral("2500000000"));
            // Letters in the third box save as an empty amount at position 193.
            type(person, QStringLiteral("Text2(2)"), QStringLiteral("abc"));
            click(person, QStringLiteral("OkCmd"));
        }, QStringLiteral("BaseVarPerson"));
        QVERIFY(click(&window, QStringLiteral("cmdBaseVar")));
        QVERIFY(!ModalDriver::failed());

        // Boxes show the stored amounts unformatted, and only five appear.
        QCOMPARE(shown, (QStringList{QStringLiteral("var0=0"), QStringLiteral("var1=4000000000"), QStringLiteral("var2=0"),
                                     QStringLiteral("var3=0"), QStringLiteral("var4=0")}));
        QCOMPARE(folder.messages.texts().count(TooMany), 1);
        // Box i is saved at position 191 + i, read here at ordinal 195 + i.
        QCOMPARE(valueAt(folder.base(), 5, 195), Amount::fromWhole(12'500));
        QCOMPARE(valueAt(folder.base(), 5, 196), Amount::fromWhole(4'000'000'000));
        QCOMPARE(valueAt(folder.base(), 5, 197), Amount());
        QCOMPARE(valueAt(folder.base(), 5, 199), Amount::fromWhole(2'500'000'000));
        QCOMPARE(valueAt(folder.base(), 5, 200), Amount::fromWhole(77));   // the sixth, not editable here
        // The grid row is read again after the save, so column 5 now shows the amount typed into
        // box 4.
        QCOMPARE(at(grid(window), 0, 5), QStringLiteral("2,500,000,000"));
    }

    // The database refuses: the clerk reads why, the window stays open with what was typed,
    // and the row is as before.
    void refusedBaseVariablesLeaveTheRow()
    {
        TestDataFolder folder;
        addGroupWithMonthlyVariables(folder, 1, 2);
        TestOrganisation(folder.base()).employee({.code = 5, .name = QStringLiteral("a"), .family = QStringLiteral("b")});
        setValue(folder.base(), 5, 191, Amount::fromWhole(30));
        // The trigger aborts every RefList update with the message 'disk full', so the save fails.
        folder.base().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON RefList BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

        ReferenceList window(folder.context());
        bool stayedOpen = false;
        // The callback types into both boxes and tries OkCmd. It records whether the dialog is
        // still visible with its text, then leaves by ExitCmd so the modal ends.
        ModalDriver::onNextModal([&stayedOpen](QWidget *person) {
            type(person, QStringLiteral("Text2(0)"), QStringLiteral("99"));
            type(person, QStringLiteral("Text2(1)"), QStringLiteral("11"));
            click(person, QStringLiteral("OkCmd"));
            stayedOpen = person->isVisible() && control<QLineEdit>(person, QStringLiteral("Text2(0)"))->text() == QStringLiteral("99");
            click(person, QStringLiteral("ExitCmd"));
        }, QStringLiteral("BaseVarPerson"));
        QVERIFY(click(&window, QStringLiteral("cmdBaseVar")));
        QVERIFY(!ModalDriver::failed());
        QVERIFY(stayedOpen);
        // The database's own message reaches the clerk.
        QVERIFY(folder.messages.last().contains(QStringLiteral("disk full")));
        // Position 191 keeps its 30 and position 192 stays empty, so nothing of the failed save
        // was written.
        QCOMPARE(valueAt(folder.base(), 5, 195), Amount::fromWhole(30));
        QCOMPARE(valueAt(folder.base(), 5, 196), Amount());
    }

    void commandsNeedAnEmployee_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("show and correct") << QStringLiteral("CorrectCmd");
        QTest::newRow("decree") << QStringLiteral("Command1");
        QTest::newRow("base variables") << QStringLiteral("cmdBaseVar");
    }
    void commandsNeedAnEmployee()
    {
        QFETCH(QString, command);
        // The folder has no employees, so the grid is empty and nothing can be selected.
        TestDataFolder folder;
        ReferenceList window(folder.context());
        QCOMPARE(grid(window)->model()->rowCount(), 0);
        // Each command reports NoneSelected instead of opening a window, and no other message
        // appears.
        QVERIFY(opensNoWindow([&] { click(&window, command); }));
        QCOMPARE(folder.messages.texts(), QStringList{NoneSelected});
    }

    // The decree command hands the selected employee on; a decree that was not issued leaves
    // the list as it was.
    void decreeNotIssuedKeepsTheRow()
    {
        TestDataFolder folder;
        addGroupWithMonthlyVariables(folder, 1, 0);
        TestOrganisation(folder.base()).employee({.code = 5, .name = QStringLiteral("a"), .family = QStringLiteral("b")});
        ReferenceList window(folder.context());
        window.show();
        bool opened = false;
        // The JobRecordCode dialog is left by ExitCmd, meaning no decree was issued.
        ModalDriver::onNextModal([&opened](QWidget *dialog) {
            opened = true;
            click(dialog, QStringLiteral("ExitCmd"));
        }, QStringLiteral("JobRecordCode"));
        QVERIFY(click(&window, QStringLiteral("Command1")));
        QVERIFY(!ModalDriver::failed());
        QVERIFY(opened);
        // The employee's row is still listed after the dialog is gone.
        QCOMPARE(at(grid(window), 0, 1), QStringLiteral("5"));
        QVERIFY(window.isVisible());
    }

    // Insert makes a new employee, lists it last and opens its detail; Enter shows and corrects.
    void insertAndEnter()
    {
        TestDataFolder folder;
        addGroupWithMonthlyVariables(folder, 1, 0);
        TestOrganisation(folder.base()).employee({.code = 5, .name = QStringLiteral("a"), .family = QStringLiteral("b")});
        ReferenceList window(folder.context());
        window.show();
        QTableView *view = grid(window);

        // The EmployeeCode answer enters code 44; its lambda then registers the EmployeeDTL answer
        // that gives the family name.
        inNext(QStringLiteral("EmployeeCode"), {{QStringLiteral("Text1"), QStringLiteral("44")}}, QStringLiteral("OkCmd"), [] {
            inNext(QStringLiteral("EmployeeDTL"), {{QStringLiteral("FamilyText"), QStringLiteral("تازه")}}, QStringLiteral("OkCmd"));
        });
        // Insert on the grid starts the chain by opening the code dialog.
        QTest::keyClick(view, Qt::Key_Insert);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(at(view, 1, 1), QStringLiteral("44"));
        QCOMPARE(at(view, 1, 2), QStringLiteral("تازه"));
        // The new row is made current, so Enter opens the detail of employee 44.
        QCOMPARE(currentRow(view), 1);

        QString opened;
        ModalDriver::onNextModal([&opened](QWidget *detail) {
            opened = control<QLineEdit>(detail, QStringLiteral("CodeText"))->text();
            click(detail, QStringLiteral("ExitCmd"));
        }, QStringLiteral("EmployeeDTL"));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(opened, QStringLiteral("44"));
    }
};

DOLVIRA_TEST_CLASS(ReferenceListTest)

#include "ReferenceListTest.moc"
