/*
 * Drives the personnel windows offscreen through their named child controls, then checks what they
 * write to the test database and what they show in their grids. Each test builds its own
 * TestDataFolder, fills it through TestOrganisation, opens a window on the folder's context and
 * acts on it with clicks, typed text and mouse or key events. A modal dialog opened by a click is
 * answered by a handler queued on ModalDriver before that click. A handler may queue another
 * handler for the dialog its own actions open next. Message boxes are recorded in folder.messages,
 * which also supplies their answers.
 */
#include "PersonnelFixture.h"
#include "personnel/EmployeeRepository.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/EmployeeList.h"
#include "personnel/ui/SearchName.h"
#include "personnel/ui/Search_EMP.h"
#include "personnel/ui/Search_PRN.h"
#include "family/ui/SelectPic.h"
#include "shell/MainMenuController.h"
#include "shell/ui/WindowCatalog.h"
#include "support/ModalDriver.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QScrollBar>
#include <QHeaderView>
#include <QtTest>

namespace {

// Looks up a descendant of the window by object name and type. On a miss it logs a warning naming
// both the control and the window and returns null, so a renamed or retyped control can be
// identified in the log.
template <typename T>
T *child(QWidget *window, const char *name)
{
    // findChild searches recursively, so controls nested in layouts and frames are found. The type
    // must match as well as the name.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// click() emits clicked synchronously. Any modal dialog the button opens has therefore run and
// closed by the time this returns.
void click(QWidget *window, const char *button)
{
    child<QPushButton>(window, button)->click();
}

// The grid is a view over a model: cells are read through the model.
QString cell(const QTableView *grid, int row, int column)
{
    // An index outside the model is invalid and yields an empty string rather than an error.
    return grid->model()->index(row, column).data().toString();
}

int rowCount(const QTableView *grid)
{
    // Counts the top-level rows under the default root, which are all the rows of this flat table.
    return grid->model()->rowCount();
}

int currentRow(const QTableView *grid)
{
    // Returns -1 when no index is current.
    return grid->currentIndex().row();
}

} // namespace

// The employee windows driven as the clerk drives them, offscreen.
class EmployeeWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so a handler failure recorded in one test is not reported
    // by the next.
    void init() { ModalDriver::resetFailure(); }

    // Takes one employee through creation, an abandoned correction, a deletion and an attempt to
    // reuse its code, checking the Employee and RefList tables and the grid after each step.
    void createEditDelete()
    {
        // Each test gets its own folder, so database rows never carry from one test into another.
        TestDataFolder folder;
        Database &base = folder.base();
        // Group 3 and job 8 exist so that the combo texts typed later can be turned into the codes
        // the stored record is checked for.
        TestOrganisation(base)
            .staffGroup(2, QStringLiteral("قراردادي"))
            .staffGroup(3, QStringLiteral("رسمي"))
            .job(8, QStringLiteral("كارشناس"));
        EmployeeList list(folder.context());
        auto *grid = child<QTableView>(&list, "MSFG1");
        QCOMPARE(rowCount(grid), 0);

        // new employee 501: code dialog, then the detail window for it at once
        ModalDriver::onNextModal([](QWidget *dialog) {
            child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("501"));
            ModalDriver::onNextModal([](QWidget *detail) {
                QCOMPARE(child<QLineEdit>(detail, "CodeText")->text(), QStringLiteral("501"));
                // The code chosen in the code dialog is shown but cannot be edited in the detail
                // window.
                QVERIFY(!child<QLineEdit>(detail, "CodeText")->isEnabled());
                // A new employee starts with a default entry date before anything is typed.
                QCOMPARE(child<QLineEdit>(detail, "EntryDateText")->text(), QStringLiteral("1360/1/1"));
                child<QLineEdit>(detail, "NameText")->setText(QStringLiteral("علي"));
                child<QLineEdit>(detail, "FamilyText")->setText(QStringLiteral("رضايي"));
                // The combos are set by text. On save that text is turned into a code, giving
                // Staff_Code 3 and Job_Code 8 below.
                child<QComboBox>(detail, "GroupCombo")->setEditText(QStringLiteral("رسمي"));
                child<QComboBox>(detail, "JobCombo")->setEditText(QStringLiteral("كارشناس"));
                QLineEdit *entry = child<QLineEdit>(detail, "EntryDateText");
                entry->setText(QStringLiteral("1380/1/5"));
                emit entry->editingFinished();   // leaving the field
                // setText alone never emits editingFinished, which is why the signal is raised
                // directly. The window then pads the month and the day to two digits.
                QCOMPARE(entry->text(), QStringLiteral("1380/01/05"));
                click(detail, "OkCmd");
            }, QStringLiteral("EmployeeDTL"));
            // The detail handler runs inside this click, because OK opens the detail window before
            // returning.
            click(dialog, "OkCmd");
        }, QStringLiteral("EmployeeCode"));
        click(&list, "NewCmd");
        // A QCOMPARE inside a handler returns only from the lambda, so the test checks the
        // driver's recorded failure after the outermost click.
        QVERIFY(!ModalDriver::failed());

        // load must find employee 501, since its result is dereferenced unchecked.
        const EmployeeRecord stored = *EmployeeRepository(base).load(501);
        QCOMPARE(stored.Name, QStringLiteral("علي"));
        QCOMPARE(stored.Entry_Date, QStringLiteral("1380/01/05"));
        QCOMPARE(stored.Staff_Code, 3);
        QCOMPARE(stored.Job_Code, 8);
        // Saving an employee also writes a RefList row keyed by HandyCode, holding the names and
        // group and with Enabled set.
        Statement reference = base.prepare(QStringLiteral("SELECT Name, Family_Name, Staff_Code, Enabled FROM RefList WHERE HandyCode = 501"));
        QVERIFY(reference.step());
        QCOMPARE(reference.text(0), QStringLiteral("علي"));
        QCOMPARE(reference.text(1), QStringLiteral("رضايي"));
        QCOMPARE(reference.int64(2), 3);
        QVERIFY(reference.boolean(3));
        // The grid shows the new row without being reopened: column 1 holds the code and column 2
        // the family name.
        QCOMPARE(rowCount(grid), 1);
        QCOMPARE(cell(grid, 0, 1), QStringLiteral("501"));
        QCOMPARE(cell(grid, 0, 2), QStringLiteral("رضايي"));
        QCOMPARE(cell(grid, 0, 5), QStringLiteral("21"));   // 1380/01/05 seen on 1401/02/05

        // show and correct, then leave without saving: nothing changes
        ModalDriver::onNextModal([](QWidget *detail) {
            // ExitCmd discards the typed name, so the stored name is unchanged.
            child<QLineEdit>(detail, "NameText")->setText(QStringLiteral("changed"));
            click(detail, "ExitCmd");
        }, QStringLiteral("EmployeeDTL"));
        // CorrectCmd opens the grid's current row, which here is the only one.
        click(&list, "CorrectCmd");
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(EmployeeRepository(base).load(501)->Name, QStringLiteral("علي"));

        // delete, answering yes to the question where Escape answers no
        folder.messages.clear();
        // The single queued answer, true, answers the confirmation question.
        folder.messages.answers = {true};
        click(&list, "DeleteCMD");
        QCOMPARE(folder.messages.entries.front().kind, RecordingMessages::Kind::DestructiveQuestion);
        // Deletion is soft. The row leaves the grid, but the Employee record stays with Enabled
        // false and the RefList row is disabled too.
        QCOMPARE(rowCount(grid), 0);
        QVERIFY(!EmployeeRepository(base).load(501)->Enabled);
        Statement disabled = base.prepare(QStringLiteral("SELECT Enabled FROM RefList WHERE HandyCode = 501"));
        QVERIFY(disabled.step());
        QVERIFY(!disabled.boolean(0));
        folder.messages.clear();
        // With the grid empty no row is current, so CorrectCmd shows a message instead of opening
        // a window.
        click(&list, "CorrectCmd");
        QCOMPARE(folder.messages.last(), QStringLiteral("هيچ كارمندي انتخاب نشده است"));

        // the deleted code cannot be given again: the dialog stays open
        folder.messages.clear();
        // folder is captured by reference so that the handler can read the messages recorded
        // during the dialog.
        ModalDriver::onNextModal([&folder](QWidget *dialog) {
            child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("501"));
            click(dialog, "OkCmd");
            // The duplicate code is rejected while the dialog stays open. ExitCmd then closes it,
            // and no detail window follows.
            QVERIFY(dialog->isVisible());
            QCOMPARE(folder.messages.last(), QStringLiteral("كد كارمند تكراري ميباشد آنرا تصحيح كنيد"));
            click(dialog, "ExitCmd");
        }, QStringLiteral("EmployeeCode"));
        click(&list, "NewCmd");
        QVERIFY(!ModalDriver::failed());
        // One row in each table confirms that the rejected code added nothing.
        QCOMPARE(folder.data().rowCount(QStringLiteral("Employee")), 1);
        QCOMPARE(folder.data().rowCount(QStringLiteral("RefList")), 1);
    }

    // Narrows the list through the employee search window, clears the narrowing from the list, and
    // checks that cancelling a search leaves no condition.
    void searchWindowNarrowsTheList()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 1, .name = QStringLiteral("n"), .family = QStringLiteral("ماهر")})
            .employee({.code = 2, .name = QStringLiteral("n"), .family = QStringLiteral("رضايي")});
        EmployeeList list(folder.context());
        auto *grid = child<QTableView>(&list, "MSFG1");
        QCOMPARE(rowCount(grid), 2);
        // isVisibleTo judges visibility relative to the list, so it works even though the list is
        // never shown.
        QVERIFY(!child<QPushButton>(&list, "ClearFilterCmd")->isVisibleTo(&list));

        ModalDriver::onNextModal([](QWidget *search) {
            // DataTxt(1) takes a family name and becomes a prefix LIKE on Family_Name.
            child<QLineEdit>(search, "DataTxt(1)")->setText(QStringLiteral("ما"));
            click(search, "OkCmd");
        }, QStringLiteral("Search_EMP"));
        click(&list, "Command1");
        QVERIFY(!ModalDriver::failed());
        // The condition lives in the shared folder.state. The list rereads with it, keeping only
        // employee 1.
        QCOMPARE(folder.state.SearchCondition, QStringLiteral(" Family_Name LIKE 'ما%'"));
        QCOMPARE(rowCount(grid), 1);
        QCOMPARE(cell(grid, 0, 1), QStringLiteral("1"));

        // the narrowed list says so, and one click lists everyone again
        auto *clear = child<QPushButton>(&list, "ClearFilterCmd");
        QVERIFY(child<QLabel>(&list, "FilterLabel")->isVisibleTo(&list));
        QVERIFY(clear->isVisibleTo(&list));
        clear->click();
        QCOMPARE(rowCount(grid), 2);
        // Clearing empties both the text condition and the structured filter, and hides the label
        // and the button again.
        QVERIFY(folder.state.SearchCondition.isEmpty());
        QVERIFY(folder.state.SearchConditionFilter.isEmpty());
        QVERIFY(!clear->isVisibleTo(&list));
        QVERIFY(!child<QLabel>(&list, "FilterLabel")->isVisibleTo(&list));

        // leaving the search window with ExitCmd leaves no condition: every employee again
        ModalDriver::onNextModal([](QWidget *search) {
            // Text typed before ExitCmd is dropped: no condition is built from it.
            child<QLineEdit>(search, "DataTxt(0)")->setText(QStringLiteral("x"));
            click(search, "ExitCmd");
        }, QStringLiteral("Search_EMP"));
        click(&list, "Command1");
        QVERIFY(!ModalDriver::failed());
        QVERIFY(folder.state.SearchCondition.isEmpty());
        QVERIFY(folder.state.SearchConditionFilter.isEmpty());
        QCOMPARE(rowCount(grid), 2);
    }

    // Employees are stored in code order 30, 20, 10 with families c, a, b. The grid opens in
    // family order, so "a" (code 20) is row 0. Typing "b" moves to row 1 (code 10).
    void incrementalSearchAndOrder()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 30, .name = QStringLiteral("n"), .family = QStringLiteral("c")})
            .employee({.code = 20, .name = QStringLiteral("n"), .family = QStringLiteral("a")})
            .employee({.code = 10, .name = QStringLiteral("n"), .family = QStringLiteral("b")});
        EmployeeList list(folder.context());
        auto *grid = child<QTableView>(&list, "MSFG1");
        // Header texts are compared verbatim, padding spaces included, so any change of spacing
        // fails these checks.
        QCOMPARE(grid->model()->columnCount(), 6);
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" نـــــام خــــانوادگي  "));
        QCOMPARE(grid->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("  سنـــوات"));
        QCOMPARE(cell(grid, 0, 2), QStringLiteral("a"));
        QCOMPARE(currentRow(grid), 0);
        child<QLineEdit>(&list, "Text1")->setText(QStringLiteral("b"));
        QCOMPARE(currentRow(grid), 1);
        QCOMPARE(cell(grid, currentRow(grid), 1), QStringLiteral("10"));
        // OP2 is found as a plain widget and cast to QAbstractButton, so any kind of button
        // passes.
        qobject_cast<QAbstractButton *>(child<QWidget>(&list, "OP2"))->click();
        QCOMPARE(cell(grid, 0, 1), QStringLiteral("10"));
        QCOMPARE(cell(grid, 2, 0), QStringLiteral("3"));
        // After reordering, code 10 is row 0 and is still current: the choice follows the
        // employee, not the row number.
        QCOMPARE(cell(grid, currentRow(grid), 1), QStringLiteral("10"));
    }

    // The shown grid: a found row is scrolled to the top, a double click opens the employee
    // under the mouse, Enter the current one, and a saved detail shows in its row at once.
    void shownGridDrivesTheCommands()
    {
        TestDataFolder folder;
        TestOrganisation organisation(folder.base());
        organisation.staffGroup(1, QStringLiteral("g"));
        // Families f00 to f59 get codes 900 down to 841, so row i in family order holds code 900 -
        // i. For example, row 32 holds 868.
        for (int i = 0; i < 60; ++i)
            organisation.employee({.code = 900 - i, .name = QStringLiteral("n"), .family = QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))});
        EmployeeList list(folder.context());
        // The list is shown and exposed because rowAt, visualRect and scrolling depend on real
        // geometry.
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto *grid = child<QTableView>(&list, "MSFG1");
        QCOMPARE(rowCount(grid), 60);

        child<QLineEdit>(&list, "Text1")->setText(QStringLiteral("f30"));
        // Typing f30 makes row 30 current and scrolls it to the top of the viewport.
        QCOMPARE(currentRow(grid), 30);
        QCOMPARE(grid->rowAt(0), 30);

        const QModelIndex below = grid->model()->index(32, 2);
        const QPoint where = grid->visualRect(below).center();
        // Row 32 is two rows below the top, so its centre lies inside the viewport and a real
        // click there reaches it.
        QVERIFY(grid->viewport()->rect().contains(where));
        QString opened;
        ModalDriver::onNextModal([&opened](QWidget *detail) {
            opened = child<QLineEdit>(detail, "CodeText")->text();
            child<QLineEdit>(detail, "NameText")->setText(QStringLiteral("renamed"));
            click(detail, "OkCmd");
        }, QStringLiteral("EmployeeDTL"));
        // A single click comes first, as from a real mouse. The double click then opens the row
        // under the pointer rather than the current one.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, where);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(opened, cell(grid, 32, 1));
        QCOMPARE(opened, QStringLiteral("868"));
        // Column 3 shows the saved name at once, without rereading the list, and row 32 stays
        // current.
        QCOMPARE(cell(grid, 32, 3), QStringLiteral("renamed"));
        QCOMPARE(currentRow(grid), 32);

        opened.clear();
        ModalDriver::onNextModal([&opened](QWidget *detail) {
            opened = child<QLineEdit>(detail, "CodeText")->text();
            click(detail, "ExitCmd");
        }, QStringLiteral("EmployeeDTL"));
        // Return on the grid opens the current row, which the double click left at 868.
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(opened, QStringLiteral("868"));
    }

    // Gives employee 9 a red photograph and writes a green picture elsewhere, then checks that
    // confirming the chooser without a file changes nothing and choosing a file replaces the
    // photograph.
    void photographAndPictureChooser()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 9, .name = QStringLiteral("n"), .family = QStringLiteral("f")});
        const QString photo = folder.paths().employeePicture(9);
        PersonnelFixture::writePicture(photo, 0xff0000);
        // The lambda runs at once, so the original bytes can be kept in a const value.
        const QByteArray before = [&] { QFile f(photo); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // The chosen file gets a folder of its own, so the chooser pointed there lists exactly one
        // file.
        const QString chosen = folder.root() + QStringLiteral("/pick/new.jpg");
        PersonnelFixture::writePicture(chosen, 0x00ff00);

        // The detail window is built directly for code 9, which loads the photograph without going
        // through the list.
        EmployeeDTL detail(folder.context(), 9);
        // a square photograph is drawn square, not stretched to the tall box
        const QPixmap drawn = child<QLabel>(&detail, "FPic")->pixmap();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn.width(), drawn.height());
        // confirming without choosing a file leaves the photograph as it was
        ModalDriver::onNextModal([](QWidget *chooser) { click(chooser, "OkCmd"); }, QStringLiteral("SelectPic"));
        detail.choosePhotograph();
        QVERIFY(!ModalDriver::failed());
        QFile unchanged(photo);
        QVERIFY(unchanged.open(QIODevice::ReadOnly));
        QCOMPARE(unchanged.readAll(), before);

        // choosing a file installs it at once, and it stays after ExitCmd
        ModalDriver::onNextModal([&chosen](QWidget *chooser) {
            // The handler is registered for SelectPic, and showFolder points the chooser at the
            // folder holding the chosen file.
            static_cast<SelectPic *>(chooser)->showFolder(QFileInfo(chosen).absolutePath());
            auto *files = child<QListWidget>(chooser, "File1");
            QCOMPARE(files->count(), 1);
            files->setCurrentRow(0);
            click(chooser, "OkCmd");
        }, QStringLiteral("SelectPic"));
        detail.choosePhotograph();
        QVERIFY(!ModalDriver::failed());
        click(&detail, "ExitCmd");
        // The photograph is green after ExitCmd, so the choice was written when it was made, not
        // on OK. A threshold is used rather than an exact colour.
        QCOMPARE(QImage(photo).pixelColor(4, 4).green() > 200, true);
    }

    // An employee gone since the list was read: OK closes the window, and the list is told
    // nothing was saved, so it does not reread a row that is not there.
    void detailOfMissingEmployeeClosesUnsaved()
    {
        TestDataFolder folder;
        // Code 999 does not exist in the empty folder.
        EmployeeDTL detail(folder.context(), 999);
        detail.show();
        click(&detail, "OkCmd");
        QCOMPARE(detail.result(), int(QDialog::Accepted));
        // The dialog is accepted, but saved() is false, and no Employee row is written.
        QVERIFY(!detail.saved());
        QCOMPARE(folder.data().rowCount(QStringLiteral("Employee")), 0);
    }

    // The name picker shows the code and full name of the match for the typed text, returns the
    // code on OK, and leaves the lists' shared search condition alone.
    void searchNameReturnsCode()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 77, .name = QStringLiteral("Sara"), .family = QStringLiteral("Navabi")});
        SearchName window(folder.context());
        child<QLineEdit>(&window, "Text1")->setText(QStringLiteral("zz"));
        // "zz" matches no one, so the code label stays empty.
        QVERIFY(child<QLabel>(&window, "EMPCODE")->text().isEmpty());
        child<QLineEdit>(&window, "Text1")->setText(QStringLiteral("na"));
        // Lowercase "na" finds "Navabi", so the match does not depend on case. The label joins the
        // first and family names with two spaces.
        QCOMPARE(child<QLabel>(&window, "First_Last_Name")->text(), QStringLiteral("Sara  Navabi"));
        click(&window, "OkCmd");
        QCOMPARE(window.pickedCode(), std::optional<QString>(QStringLiteral("77")));
        QVERIFY(folder.state.SearchCondition.isEmpty());   // the lists' search stays as it was
    }

    // The picker's grid: four columns in family-name order, the typed name becomes the
    // current row, and a double click picks the employee under the mouse.
    void searchNameGridFollowsSearchAndPicksOnDoubleClick()
    {
        TestDataFolder folder;
        TestOrganisation organisation(folder.base());
        organisation.staffGroup(1, QStringLiteral("g"));
        for (int i = 0; i < 100; ++i)
            organisation.employee({.code = 500 - i, .name = QStringLiteral("n%1").arg(i), .family = QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))});
        SearchName window(folder.context());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *grid = child<QTableView>(&window, "MSFG1");
        QCOMPARE(grid->model()->columnCount(), 4);
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("     نــــــــــــــــــــام "));
        QCOMPARE(rowCount(grid), 100);
        QCOMPARE(cell(grid, 0, 2), QStringLiteral("f00"));
        // Column 0 of the last row reads 100.
        QCOMPARE(cell(grid, 99, 0), QStringLiteral("100"));

        child<QLineEdit>(&window, "Text1")->setText(QStringLiteral("f25"));
        QCOMPARE(currentRow(grid), 25);
        // The found row, 25, is scrolled to the top, and its code fills the label.
        QCOMPARE(grid->rowAt(0), 25);
        QCOMPARE(child<QLabel>(&window, "EMPCODE")->text(), QStringLiteral("475"));

        const QPoint where = grid->visualRect(grid->model()->index(27, 2)).center();
        QVERIFY(grid->viewport()->rect().contains(where));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, where);
        // The double click both accepts the window and picks row 27, code 473.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.pickedCode(), std::optional<QString>(QStringLiteral("473")));
        QCOMPARE(child<QLabel>(&window, "First_Last_Name")->text(), QStringLiteral("n27  f27"));
    }

    void printSearchCodeBoxesTakeDigitsOnly()
    {
        TestDataFolder folder;
        Search_PRN window(folder.context());
        window.show();
        QLineEdit *lowest = child<QLineEdit>(&window, "DataTxt(2)");
        // keyClicks sends real key events one at a time, so the box's digit-only rule drops the
        // letter and the quote.
        QTest::keyClicks(lowest, QStringLiteral("1a0'0"));
        QCOMPARE(lowest->text(), QStringLiteral("100"));
        child<QLineEdit>(&window, "DataTxt(3)")->setText(QStringLiteral("200"));
        click(&window, "OkCmd");
        // DataTxt(2) and DataTxt(3) become an inclusive HandyCode range.
        QCOMPARE(folder.state.SearchCondition, QStringLiteral("HandyCode >= 100 AND HandyCode <= 200"));
    }

    // A clerk on a Persian keyboard: the employment date is read and normalised to ASCII
    // digits, the number of children read as a number.
    void persianDigitsInEmployeeWindow()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 40, .name = QStringLiteral("n"), .family = QStringLiteral("f")});
        EmployeeDTL window(folder.context(), 40);
        window.show();
        QLineEdit *entry = child<QLineEdit>(&window, "EntryDateText");
        // The Persian digits typed here become ASCII digits when the field is left.
        entry->setText(QStringLiteral("۱۴۰۳/۰۱/۰۵"));
        emit entry->editingFinished();   // leaving the field
        QCOMPARE(entry->text(), QStringLiteral("1403/01/05"));
        // An Arabic-Indic digit in the children box is stored as the integer 3.
        child<QLineEdit>(&window, "ChildText")->setText(QStringLiteral("٣"));
        click(&window, "OkCmd");

        const EmployeeRecord stored = *EmployeeRepository(folder.base()).load(40);
        QCOMPARE(stored.Entry_Date, QStringLiteral("1403/01/05"));
        QCOMPARE(stored.Children, 3);
    }

    // Each box is as wide as what it holds: a full 80-character address is seen whole, and
    // the window still fits a 1366×768 screen.
    void boxesHoldTheirFieldsAndTheWindowFitsTheScreen()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 40, .name = QStringLiteral("n"), .family = QStringLiteral("f")});
        EmployeeDTL window(folder.context(), 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QLineEdit *address = child<QLineEdit>(&window, "AddressText");
        const QString fullAddress =
            QStringLiteral("تهران، خيابان انقلاب، خيابان فلسطين جنوبي، كوچه شهيد رضايي، پلاك ۱۲۳، طبقه سوم، واحد").left(80);
        QCOMPARE(fullAddress.size(), 80);
        address->setText(fullAddress);
        address->setCursorPosition(0);
        // Besides the text margins, 4 px on each side are allowed for the frame. The whole string
        // must fit in what remains.
        const QMargins frame = address->textMargins() + QMargins(4, 0, 4, 0);
        QVERIFY2(address->fontMetrics().horizontalAdvance(fullAddress) <= address->width() - frame.left() - frame.right(),
                 qPrintable(QStringLiteral("address box %1 px").arg(address->width())));
        // a short code box is not stretched to the address's width
        QVERIFY(child<QLineEdit>(&window, "ChildText")->width() < address->width() / 3);

        // The larger of sizeHint and minimumSizeHint is the least size the layout needs.
        const QSize needed = window.sizeHint().expandedTo(window.minimumSizeHint());
        QVERIFY2(needed.width() <= 1366 && needed.height() <= 700,
                 qPrintable(QStringLiteral("%1×%2").arg(needed.width()).arg(needed.height())));
    }

    // The register's columns share the grid's width: no horizontal scroll bar, at the window's
    // own size or narrower, with enough employees for a vertical one.
    void employeeListNeedsNoSideScrolling_data()
    {
        // A width of 0 keeps the window's own size; 620 narrows it.
        QTest::addColumn<int>("width");
        QTest::newRow("own size") << 0;
        QTest::newRow("narrowed") << 620;
    }
    void employeeListNeedsNoSideScrolling()
    {
        QFETCH(int, width);
        TestDataFolder folder;
        TestOrganisation organisation(folder.base());
        organisation.staffGroup(1, QStringLiteral("g"));
        for (int code = 1; code <= 40; ++code)
            organisation.employee({.code = code, .name = QStringLiteral("نام %1").arg(code), .family = QStringLiteral("خانواده")});
        EmployeeList window(folder.context());
        // Only the width changes; the height is kept.
        if (width > 0)
            window.resize(width, window.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *grid = child<QTableView>(&window, "MSFG1");
        // QTRY_VERIFY waits for the layout to settle after show. Forty employees are enough for a
        // vertical scroll bar, so the header must fit beside it.
        QTRY_VERIFY(grid->verticalScrollBar()->maximum() > 0);
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        QVERIFY(grid->horizontalHeader()->length() <= grid->viewport()->width());
    }

    void printSearchCodeBoxesTakePersianDigits()
    {
        TestDataFolder folder;
        Search_PRN window(folder.context());
        window.show();
        QLineEdit *lowest = child<QLineEdit>(&window, "DataTxt(2)");
        // The letter is dropped and the Persian and Arabic-Indic digits are kept as typed.
        WindowSteps::typeKeys(lowest, QStringLiteral("۱a۵٠"));
        QCOMPARE(lowest->text(), QStringLiteral("۱۵٠"));
        click(&window, "OkCmd");
        // Besides the text condition, OK builds a structured filter whose single term holds the
        // code as a 64-bit integer.
        const SearchFilter &filter = folder.state.SearchConditionFilter;
        QCOMPARE(filter.terms().size(), 1);
        QCOMPARE(filter.terms().front().value, QVariant(150LL));
    }

    void mainMenuCommandsEnabled()
    {
        TestDataFolder folder;
        MainMenuController controller(folder.context());
        // Menu commands are unavailable until a window catalog registers them with the controller.
        QVERIFY(!controller.isAvailable(QStringLiteral("Personel_M")));
        QVERIFY(!controller.isAvailable(QStringLiteral("DepartInfoM")));
        WindowCatalog::registerAll(controller, folder.context(), nullptr);
        QVERIFY(controller.isAvailable(QStringLiteral("Personel_M")));
        QVERIFY(controller.isAvailable(QStringLiteral("DepartInfoM")));
    }
};

DOLVIRA_TEST_CLASS(EmployeeWindowsTest)

#include "EmployeeWindowsTest.moc"
