// Employment decrees driven through their real windows offscreen: the number dialog, the
// decree window in issue and look-up mode, and what a save writes.
#include "PersonnelFixture.h"
#include "app/DecreePrintData.h"
#include "app/WorkingState.h"
#include "definitions/CalculationFixture.h"
#include "family/ui/PictureBox.h"
#include "personnel/DecreeRepository.h"
#include "personnel/EmployeeRepository.h"
#include "personnel/ui/DecreeIssue.h"
#include "personnel/ui/JobRecord.h"
#include "personnel/ui/JobRecordCode.h"
#include "shell/MainMenuController.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/Database.h"
#include "support/ModalDriver.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using WindowSteps::child;

namespace {

// The one employee every helper reads and writes, as HandyCode in RefList and as the decree's
// EmployeeCode.
const int32_t Employee = 501;
const QString Official = QStringLiteral("رسمي");
const QString Contract = QStringLiteral("قراردادي");
// The message a successful save shows; tests compare folder.messages.last() with it.
const QString Saved = QStringLiteral("اطلاعات با موفقيت ثبت گرديد");
// The warning shown when the window opens on a group with more decree constants than it has slots;
// see twentyDecreeConstantsShowNineteen.
const QString OverLimit = QStringLiteral("تعداد ستونها با تعريف ثابت حكمي از حداكثر 18 بيشتر است و صدور حكم ناقص خواهد بود");
// Three billion is above the largest 32-bit signed integer, 2,147,483,647, so this amount checks
// that the window and tables carry wider values.
const Amount ThreeBillion = Amount::fromWhole(3000000000LL);

// Makes columns of a group decree constants, by position and name.
void decreeConstants(TestDataFolder &folder, int group, const QList<QPair<int, QString>> &columns)
{
    // Each pair renames the RefTitles row whose AutoCode is the position and marks it a decree
    // constant, in that group's own file; positions not listed keep their state.
    Database file(folder.paths().groupFile(group));
    for (const auto &[position, name] : columns)
        file.prepare(QStringLiteral("UPDATE RefTitles SET Name = ?2, State = 'ثابت حكمي' WHERE AutoCode = ?1"))
            .bind(1, position).bind(2, name).run();
}

void setReferenceValue(Database &base, int position, Amount value)
{
    // The position picks the column, so position 7 writes C7, and only the employee's row is
    // touched.
    base.prepare(QStringLiteral("UPDATE RefList SET C%1 = ?1 WHERE HandyCode = ?2").arg(position))
        .bind(1, value).bind(2, Employee).run();
}

Amount referenceValue(Database &base, int position)
{
    Statement query = base.prepare(QStringLiteral("SELECT C%1 FROM RefList WHERE HandyCode = ?1").arg(position));
    query.bind(1, Employee);
    // A missing row yields -1 ticks, which no expected amount equals, so the comparison fails
    // instead of matching a default.
    return query.step() ? query.amount(0) : Amount::fromTicks(-1);
}

// Group 1 "رسمي" with decree constants at 6 and 7, group 2 "قراردادي" at 8 and 6; jobs,
// places and degrees; employee 501 in group 1 with 1,000,000 at 6 and 3,000,000,000 at 7.
void organisation(TestDataFolder &folder)
{
    Database &base = folder.base();
    CalculationFixture::addGroup(folder, 1, Official);
    CalculationFixture::addGroup(folder, 2, Contract);
    decreeConstants(folder, 1, {{6, QStringLiteral("حقوق پايه")}, {7, QStringLiteral("حق مسكن")}});
    decreeConstants(folder, 2, {{6, QStringLiteral("حقوق پايه")}, {8, QStringLiteral("حق اولاد")}});
    TestOrganisation(base)
        .job(11, QStringLiteral("حسابدار"))
        .job(12, QStringLiteral("راننده"))
        .codeRow(QStringLiteral("Place"), 21, QStringLiteral("تهران"))
        .codeRow(QStringLiteral("EducationDegree"), 31, QStringLiteral("ديپلم"))
        .codeRow(QStringLiteral("EducationDegree"), 32, QStringLiteral("كارشناسي"))
        .employee({.code = Employee, .name = QStringLiteral("علي"), .family = QStringLiteral("رضايي"), .job = QStringLiteral("حسابدار")});
    // Job code, place and degree are stored on the employee so later tests can see which of them a
    // decree changes and which it keeps.
    EmployeeRepository employees(base);
    EmployeeRecord record = *employees.load(Employee);
    record.Job_Code = 11;
    record.Place_Name = QStringLiteral("تهران");
    record.Place_Code = 21;
    record.Education_Degree = QStringLiteral("كارشناسي");
    QVERIFY(employees.save(record));
    // The base amounts a new decree shows in its slots.
    setReferenceValue(base, 6, Amount::fromWhole(1000000));
    setReferenceValue(base, 7, ThreeBillion);
}

// A decree of the employee allotted through the number dialog's logic.
void allot(TestDataFolder &folder, int64_t number)
{
    // Types the number and presses OK as a user would. On acceptance the dialog writes the decree,
    // which is why a refused JobSetup insert leaves it unaccepted.
    JobRecordCode dialog(folder.context(), Employee);
    child<QLineEdit>(dialog, "Text1")->setText(QString::number(number));
    child<QPushButton>(dialog, "OkCmd")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Every field of the employee's rows in the three tables a save writes.
QString snapshot(Database &base)
{
    // Takes every row of each table, not only the employee's, ordered by rowid, with fields joined
    // by '|'. Equal snapshots therefore mean no field of the three tables changed.
    QString all;
    for (const char *table : {"Employee", "RefList", "JobSetup"}) {
        Statement rows = base.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (rows.step())
            for (int i = 0; i < rows.columnCount(); ++i)
                all += rows.text(i) + u'|';
    }
    return all;
}

QList<QLineEdit *> visibleSlots(QWidget &window)
{
    QList<QLineEdit *> shown;
    // The window has slot boxes Text2(0) to Text2(18). isVisibleTo answers relative to the window,
    // so slots count even when the window was never shown.
    for (int k = 0; k < 19; ++k) {
        auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(k));
        if (box && box->isVisibleTo(&window))
            shown << box;
    }
    return shown;
}

QLineEdit *slotBox(QWidget &window, int k) { return window.findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(k)); }
// The label is looked up without a null check, so callers ask only for existing slot indexes.
QString slotLabel(QWidget &window, int k) { return window.findChild<QLabel *>(QStringLiteral("Label4(%1)").arg(k))->text(); }

void chooseGroup(QWidget &window, const QString &name)
{
    auto *combo = child<QComboBox>(window, "GroupCombo");
    // findText gives -1 for a name not in the list, and that index leaves the combo with no
    // current item.
    combo->setCurrentIndex(combo->findText(name));
}

} // namespace

class DecreeTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears ModalDriver's failure flag before each test, so failed() reflects only that test's
    // modal handlers.
    void init() { ModalDriver::resetFailure(); }

    void issuedDecreeReachesReferenceListAndEmployee()
    {
        TestDataFolder folder;
        organisation(folder);
        Database &base = folder.base();

        // Handlers are queued one modal ahead. The number dialog's handler registers the decree
        // window's handler before pressing OK, because OK opens that window modally.
        ModalDriver::onNextModal([&folder](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("تخصيص شماره حكم جديد"));
            // With no decree yet, the proposed number is 1.
            QCOMPARE(child<QLineEdit>(*dialog, "Text1")->text(), QStringLiteral("1"));
            ModalDriver::onNextModal([&folder](QWidget *window) {
                QCOMPARE(window->windowTitle(), QStringLiteral("حكم كارگزيني"));
                auto *number = child<QLineEdit>(*window, "Text1");
                // In issue mode the number box stays locked and blank, and the print button
                // Command1 is disabled.
                QVERIFY(!number->isEnabled());
                QVERIFY(number->text().isEmpty());
                QVERIFY(!child<QPushButton>(*window, "Command1")->isEnabled());
                QCOMPARE(child<QLineEdit>(*window, "CodeText")->text(), QStringLiteral("501"));
                QCOMPARE(child<QLineEdit>(*window, "DateTxt")->text(), folder.state.TodayText);
                // the new decree starts from the employee's current base amounts
                QCOMPARE(visibleSlots(*window).size(), 2);
                QCOMPARE(slotLabel(*window, 0), QStringLiteral("حقوق پايه"));
                QCOMPARE(slotBox(*window, 0)->text(), QStringLiteral("1,000,000"));
                QCOMPARE(slotLabel(*window, 1), QStringLiteral("حق مسكن"));
                QCOMPARE(slotBox(*window, 1)->text(), QStringLiteral("3,000,000,000"));

                slotBox(*window, 0)->setText(QStringLiteral("2,500,000"));
                // Persian digits are accepted, and this one is saved as 4,000,000,000, again past
                // the 32-bit range.
                slotBox(*window, 1)->setText(QStringLiteral("۴۰۰۰۰۰۰۰۰۰"));
                child<QComboBox>(*window, "JobCombo")->setEditText(QStringLiteral("راننده"));
                child<QComboBox>(*window, "EducateCombo")->setEditText(QStringLiteral("ديپلم"));
                child<QComboBox>(*window, "MarriedCombo")->setEditText(QStringLiteral("متاهل"));
                child<QLineEdit>(*window, "ChildText")->setText(QStringLiteral("2"));
                child<QLineEdit>(*window, "SetupType")->setText(QStringLiteral("ارتقا"));
                child<QPushButton>(*window, "OkCmd")->click();
                QCOMPARE(folder.messages.last(), Saved);
                QVERIFY(window->isVisible());   // the window stays open after a save
                child<QPushButton>(*window, "ExitCmd")->click();
            }, QStringLiteral("JobRecord"));
            child<QPushButton>(*dialog, "OkCmd")->click();
        }, QStringLiteral("JobRecordCode"));
        // issueDecree runs both modals through the handlers above and returns true once a decree
        // is issued.
        QVERIFY(issueDecree(folder.context(), Employee, nullptr));
        QVERIFY(!ModalDriver::failed());

        QCOMPARE(referenceValue(base, 6), Amount::fromWhole(2500000));
        QCOMPARE(referenceValue(base, 7), Amount::fromWhole(4000000000LL));
        const EmployeeRecord employee = *EmployeeRepository(base).load(Employee);
        // Staff_Code 1 is the group the window started on. Job and degree follow the names chosen,
        // while place code 21 from organisation() is kept.
        QCOMPARE(employee.Staff_Code, 1);
        QCOMPARE(employee.Job_Code, 12);
        QCOMPARE(employee.Job_Name, QStringLiteral("راننده"));
        QCOMPARE(employee.Place_Code, 21);
        QCOMPARE(employee.Education_Degree, QStringLiteral("ديپلم"));
        QCOMPARE(employee.Children, 2);
        QCOMPARE(employee.Married, QStringLiteral("متاهل"));
        const DecreeRecord decree = *DecreeRepository(base).load(1);
        QCOMPARE(decree.EmployeeCode, Employee);
        QCOMPARE(decree.AutoCode, 1);
        // The degree chosen by name is stored as its code, 31.
        QCOMPARE(decree.Educate_Code, 31);
        QCOMPARE(decree.Job_Code, 12);
        QCOMPARE(decree.SetupType, QStringLiteral("ارتقا"));
        QCOMPARE(decree.value(6), Amount::fromWhole(2500000));
        QCOMPARE(decree.value(7), Amount::fromWhole(4000000000LL));
    }

    void exitFromNumberDialogMakesNoDecree()
    {
        // Exit from the number dialog: no decree, nothing opened
        TestDataFolder folder;
        organisation(folder);
        ModalDriver::onNextModal([](QWidget *dialog) { child<QPushButton>(*dialog, "ExitCmd")->click(); },
                                 QStringLiteral("JobRecordCode"));
        QVERIFY(!issueDecree(folder.context(), Employee, nullptr));
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(DecreeRepository(folder.base()).count(), 0);
    }

    // The proposal is one past the highest existing number, not the first gap: 3 and 7 give 8, and
    // 99999 gives 100000.
    void proposedNumber_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("no decree") << QList<int>{} << QStringLiteral("1");
        QTest::newRow("3 and 7") << QList<int>{3, 7} << QStringLiteral("8");
        // a six-digit proposal must not be cut to fit the box
        QTest::newRow("after 99999") << QList<int>{99999} << QStringLiteral("100000");
    }

    void proposedNumber()
    {
        QFETCH(QList<int>, existing);
        QFETCH(QString, proposed);
        TestDataFolder folder;
        organisation(folder);
        for (int number : existing)
            allot(folder, number);
        JobRecordCode dialog(folder.context(), Employee);
        QCOMPARE(child<QLineEdit>(dialog, "Text1")->text(), proposed);
    }

    // Decree 3 exists before each row. Above 1,000,000 the dialog warns and resets the box to 0. A
    // duplicate warns and keeps the text. Zero and empty are refused without a message.
    void allotmentRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("above the limit") << QStringLiteral("1000001") << QStringLiteral("شماره حكم نبايد از عدد 1000000 تجاوز كند")
                                         << QStringLiteral("0");
        QTest::newRow("duplicate") << QStringLiteral("3") << QStringLiteral("شماره حكم تكراري ميباشد آنرا تصحيح كنيد")
                                   << QStringLiteral("3");
        QTest::newRow("zero") << QStringLiteral("0") << QString() << QStringLiteral("0");
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void allotmentRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, boxAfter);
        TestDataFolder folder;
        organisation(folder);
        allot(folder, 3);
        folder.messages.clear();
        JobRecordCode dialog(folder.context(), Employee);
        child<QLineEdit>(dialog, "Text1")->setText(typed);
        child<QPushButton>(dialog, "OkCmd")->click();
        QCOMPARE(folder.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(child<QLineEdit>(dialog, "Text1")->text(), boxAfter);
        QVERIFY(dialog.result() != QDialog::Accepted);
        // Only the decree allotted beforehand exists, so no refused number was written.
        QCOMPARE(DecreeRepository(folder.base()).count(), 1);
    }

    void twentyDecreeConstantsShowNineteen()
    {
        TestDataFolder folder;
        organisation(folder);
        QList<QPair<int, QString>> columns;
        // Positions 10 to 27 add 18 constants to group 1's 6 and 7.
        for (int position = 10; position < 28; ++position)
            columns << qMakePair(position, QStringLiteral("ستون %1").arg(position));
        decreeConstants(folder, 1, columns);   // with 6 and 7: 20 in all
        // Position 27 is the twentieth constant in position order.
        setReferenceValue(folder.base(), 27, Amount::fromWhole(777));
        allot(folder, 1);
        folder.messages.clear();

        JobRecord window(folder.context(), 1);
        // Slots follow position order 6, 7, 10 and on, so index 18 holds position 26 and position
        // 27 gets no slot.
        QCOMPARE(visibleSlots(window).size(), 19);
        QCOMPARE(slotLabel(window, 18), QStringLiteral("ستون 26"));
        QCOMPARE(folder.messages.texts(), QStringList{OverLimit});
        // The over-limit warning is timed, not one that stays.
        QCOMPARE(folder.messages.entries.front().kind, RecordingMessages::Kind::Timed);

        // Every shown slot gets 5, and the save writes each back to its own position, 26 included.
        for (QLineEdit *box : visibleSlots(window))
            box->setText(QStringLiteral("5"));
        child<QPushButton>(window, "OkCmd")->click();
        QCOMPARE(folder.messages.last(), Saved);
        QCOMPARE(referenceValue(folder.base(), 26), Amount::fromWhole(5));
        // a column without a slot keeps its reference-list value
        QCOMPARE(referenceValue(folder.base(), 27), Amount::fromWhole(777));
    }

    void groupChangeRebuildsSlotsAndExitKeepsAll()
    {
        TestDataFolder folder;
        organisation(folder);
        // Position 8 is a constant only in group 2; its reference value is set before the decree
        // is allotted.
        setReferenceValue(folder.base(), 8, Amount::fromWhole(450000));
        allot(folder, 1);
        const QString before = snapshot(folder.base());
        {
            JobRecord window(folder.context(), 1);
            chooseGroup(window, Contract);
            // Choosing group 2 rebuilds the slots from its constants 6 and 8.
            QCOMPARE(visibleSlots(window).size(), 2);
            QCOMPARE(slotLabel(window, 0), QStringLiteral("حقوق پايه"));
            QCOMPARE(slotLabel(window, 1), QStringLiteral("حق اولاد"));
            QCOMPARE(slotBox(window, 1)->text(), QStringLiteral("450,000"));   // the decree's value
            slotBox(window, 1)->setText(QStringLiteral("9"));
            child<QPushButton>(window, "ExitCmd")->click();
        }
        // Exit discards both the group change and the typed 9.
        QCOMPARE(snapshot(folder.base()), before);

        JobRecord window(folder.context(), 1);
        // Reopened, the decree is back in group 1, whose second constant is position 7.
        QCOMPARE(slotLabel(window, 1), QStringLiteral("حق مسكن"));
        chooseGroup(window, Contract);
        slotBox(window, 1)->setText(QStringLiteral("9"));
        child<QPushButton>(window, "OkCmd")->click();
        QCOMPARE(folder.messages.last(), Saved);
        // The save moves employee, decree and reference row to group 2 and stores the group's name
        // as Staff_Name.
        QCOMPARE(EmployeeRepository(folder.base()).load(Employee)->Staff_Code, 2);
        QCOMPARE(EmployeeRepository(folder.base()).load(Employee)->Staff_Name, Contract);
        QCOMPARE(DecreeRepository(folder.base()).load(1)->Staff_Code, 2);
        Statement reference = folder.base().prepare(QStringLiteral("SELECT Staff_Code FROM RefList WHERE HandyCode = 501"));
        QVERIFY(reference.step());
        QCOMPARE(reference.int64(0), 2);
        QCOMPARE(referenceValue(folder.base(), 8), Amount::fromWhole(9));
        QCOMPARE(referenceValue(folder.base(), 7), ThreeBillion);   // no longer a slot: untouched
    }

    // Each row types a name into one editable combo, and the single refusal message begins with
    // that field's caption.
    void unknownNamesRefused_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("unknown group") << QStringLiteral("GroupCombo") << QStringLiteral("گروه ناشناخته") << QStringLiteral("گروه");
        QTest::newRow("no group") << QStringLiteral("GroupCombo") << QString() << QStringLiteral("گروه");
        QTest::newRow("unknown job") << QStringLiteral("JobCombo") << QStringLiteral("مهندس") << QStringLiteral("سمت شغلي");
        // an exact name is looked up, never a pattern
        QTest::newRow("pattern as job") << QStringLiteral("JobCombo") << QStringLiteral("حساب%") << QStringLiteral("سمت شغلي");
        QTest::newRow("unknown place") << QStringLiteral("PlaceCombo") << QStringLiteral("مشهد") << QStringLiteral("محل اشتغال");
    }

    void unknownNamesRefused()
    {
        QFETCH(QString, combo);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        TestDataFolder folder;
        organisation(folder);
        allot(folder, 1);
        const QString before = snapshot(folder.base());
        folder.messages.clear();
        JobRecord window(folder.context(), 1);
        // findChild is used unchecked; every combo named in the rows exists on the window.
        auto *box = window.findChild<QComboBox *>(combo);
        box->setEditText(typed);
        child<QPushButton>(window, "OkCmd")->click();
        QCOMPARE(folder.messages.entries.size(), 1);
        QVERIFY2(folder.messages.last().startsWith(caption), qPrintable(folder.messages.last()));
        QCOMPARE(snapshot(folder.base()), before);
        QCOMPARE(box->currentText(), typed);
        // Focus returns to the refused combo or to its inner line edit, the part that holds focus
        // in an editable combo.
        QVERIFY(window.focusWidget() == box || window.focusWidget() == box->lineEdit());   // the refused box
    }

    void refusedSaveLeavesAllTables_data()
    {
        QTest::addColumn<QString>("table");
        // the save writes Employee, then RefList, then JobSetup: each refusal comes after the ones before it
        QTest::newRow("Employee") << QStringLiteral("Employee");
        QTest::newRow("RefList") << QStringLiteral("RefList");
        QTest::newRow("JobSetup") << QStringLiteral("JobSetup");
    }

    void refusedSaveLeavesAllTables()
    {
        QFETCH(QString, table);
        TestDataFolder folder;
        organisation(folder);
        allot(folder, 1);
        // The trigger makes every UPDATE of the chosen table abort with "disk refuses".
        folder.base().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk refuses'); END")
                                  .arg(table));
        const QString before = snapshot(folder.base());
        folder.messages.clear();
        JobRecord window(folder.context(), 1);
        // A new group, a new job and a changed slot make the save write all three tables.
        chooseGroup(window, Contract);
        slotBox(window, 0)->setText(QStringLiteral("123"));
        child<QComboBox>(window, "JobCombo")->setEditText(QStringLiteral("راننده"));
        child<QPushButton>(window, "OkCmd")->click();

        QCOMPARE(folder.messages.entries.size(), 1);
        // A failed save shows one message that stays, unlike the timed warnings.
        QCOMPARE(folder.messages.entries.front().kind, RecordingMessages::Kind::Staying);
        QVERIFY(folder.messages.last().contains(QStringLiteral("disk refuses")));
        // The snapshot is unchanged and no transaction is left open, so writes to the earlier
        // tables were rolled back along with the refused one.
        QCOMPARE(snapshot(folder.base()), before);
        QVERIFY(!folder.base().inTransaction());
        QCOMPARE(slotBox(window, 0)->text(), QStringLiteral("123"));   // what was typed stays

        // once the disk takes writes again, the same save goes through
        folder.base().execute(QStringLiteral("DROP TRIGGER refuse"));
        // The same window, with its typed values, saves once the trigger is dropped.
        child<QPushButton>(window, "OkCmd")->click();
        QCOMPARE(folder.messages.last(), Saved);
        QCOMPARE(referenceValue(folder.base(), 6), Amount::fromWhole(123));
    }

    void refusedAllotmentMakesNoDecree()
    {
        TestDataFolder folder;
        organisation(folder);
        // Allotment inserts into JobSetup, so this trigger refuses it.
        folder.base().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON JobSetup BEGIN SELECT RAISE(ABORT, 'disk refuses'); END"));
        JobRecordCode dialog(folder.context(), Employee);
        child<QPushButton>(dialog, "OkCmd")->click();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(folder.messages.last().contains(QStringLiteral("disk refuses")));
        QCOMPARE(DecreeRepository(folder.base()).count(), 0);
    }

    void slotBoxGreenWhileFocusedAndEnterMovesOn()
    {
        TestDataFolder folder;
        organisation(folder);
        allot(folder, 1);
        JobRecord window(folder.context(), 1);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit *first = slotBox(window, 0);
        QLineEdit *second = slotBox(window, 1);
        first->setText(QStringLiteral("1"));
        second->setText(QStringLiteral("2"));
        first->setFocus();
        QTest::qWait(20);   // the selection follows the focus
        QVERIFY(first->hasSelectedText() && first->selectedText() == first->text());
        // the middle of each box, clear of its rim and of its one-digit text
        auto inside = [](QLineEdit *box) { return box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2); };
        // The focused slot is drawn in one fill colour, (0xC0, 0xFF, 0xC0), and the unfocused one
        // in another, (0xFF, 0xE0, 0xC0).
        QCOMPARE(inside(first), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(inside(second), QColor(0xFF, 0xE0, 0xC0));
        // Return moves focus to the next slot, and the two fill colours swap with it.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(inside(second), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(inside(first), QColor(0xFF, 0xE0, 0xC0));
    }

    void lookUpFromTheMenu()
    {
        TestDataFolder folder;
        organisation(folder);
        PersonnelFixture::writePicture(folder.paths().employeePicture(Employee), 0x3366aa);
        MainMenuController controller(folder.context());
        // Registering the catalogue makes SetupJobM a command the controller can trigger by name.
        WindowCatalog::registerAll(controller, folder.context(), nullptr);
        // with no decree the command says so and opens nothing
        QVERIFY(!controller.trigger(QStringLiteral("SetupJobM")));
        // Only decree 4 exists, so 5 and 9 are numbers the look-up will not find.
        allot(folder, 4);
        folder.messages.clear();

        ModalDriver::onNextModal([&folder](QWidget *window) {
            auto *number = child<QLineEdit>(*window, "Text1");
            // In look-up mode only the number box is open. Every editing field and OK are
            // disabled, and the fields start empty.
            QVERIFY(number->isEnabled());
            for (const char *off : {"ChildText", "MarriedCombo", "GroupCombo", "JobCombo", "PlaceCombo", "EducateCombo",
                                    "SetupBody", "SetupType", "DoDateTxt", "OkCmd"})
                QVERIFY2(!window->findChild<QWidget *>(QString::fromLatin1(off))->isEnabled(), off);
            QVERIFY(child<QLineEdit>(*window, "CodeText")->text().isEmpty());

            number->setText(QStringLiteral("9"));
            QTest::keyClick(number, Qt::Key_Return);
            // An unknown number gives a timed message and fills nothing.
            QCOMPARE(folder.messages.last(), QStringLiteral("هيچ حكمي با شماره مورد نظر در سيتم وجود ندارد"));
            QCOMPARE(folder.messages.entries.last().kind, RecordingMessages::Kind::Timed);
            QVERIFY(child<QLineEdit>(*window, "CodeText")->text().isEmpty());

            // A Persian digit four finds decree 4. It fills the employee and group, shows its two
            // slots read-only, and loads the photograph written by writePicture.
            number->setText(QStringLiteral("۴"));
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(child<QLineEdit>(*window, "CodeText")->text(), QStringLiteral("501"));
            QCOMPARE(child<QLineEdit>(*window, "FamilyText")->text(), QStringLiteral("رضايي"));
            QCOMPARE(child<QComboBox>(*window, "GroupCombo")->currentText(), Official);
            QCOMPARE(visibleSlots(*window).size(), 2);
            QVERIFY(!slotBox(*window, 0)->isEnabled());
            QVERIFY(!child<PictureBox>(*window, "FPic")->picture().isNull());
            QVERIFY(!child<QPushButton>(*window, "OkCmd")->isEnabled());

            // a number not found leaves the decree shown, the photograph blanked
            number->setText(QStringLiteral("5"));
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(child<QLineEdit>(*window, "CodeText")->text(), QStringLiteral("501"));
            QVERIFY(child<PictureBox>(*window, "FPic")->picture().isNull());
            child<QPushButton>(*window, "ExitCmd")->click();
        }, QStringLiteral("JobRecord"));
        QVERIFY(controller.trigger(QStringLiteral("SetupJobM")));
        QVERIFY(!ModalDriver::failed());
    }
    // The print command hands the printout the stored decree, its employee, the organisation
    // and what the slot boxes hold now; without a printout it stays disabled.
    void printCommandHandsTheDecreeToThePrintout()
    {
        TestDataFolder folder;
        organisation(folder);
        EmployeeRepository employees(folder.base());
        EmployeeRecord record = *employees.load(Employee);
        record.Father_Name = QStringLiteral("حسين");
        record.Entry_Date = QStringLiteral(" 1380/02/05");
        QVERIFY(employees.save(record));
        allot(folder, 1);
        {
            JobRecord window(folder.context(), 1);
            // Without a printDecree callback in the context, the print button stays disabled.
            QVERIFY(!child<QPushButton>(window, "Command1")->isEnabled());
        }
        std::vector<DecreePrintData> printed;
        AppContext context = folder.context();
        // The callback records each DecreePrintData it is handed instead of printing.
        context.printDecree = [&](const DecreePrintData &decree, QObject *) { printed.push_back(decree); };
        JobRecord window(context, 1);
        QPushButton *print = child<QPushButton>(window, "Command1");
        QVERIFY(print->isEnabled());
        slotBox(window, 1)->setText(QStringLiteral("۱۲۰۰۰۰۰"));   // typed, not yet saved
        print->click();
        QCOMPARE(printed.size(), size_t(1));
        const DecreePrintData &decree = printed.front();
        QCOMPARE(decree.number, QStringLiteral("1"));
        QCOMPARE(decree.familyName, QStringLiteral("رضايي"));
        QCOMPARE(decree.fatherName, QStringLiteral("حسين"));
        QCOMPARE(decree.yearsOfService, QStringLiteral("21"));
        QCOMPARE(decree.constants.size(), size_t(2));
        QCOMPARE(decree.constants[0].caption, QStringLiteral("حقوق پايه"));
        QCOMPARE(decree.constants[0].amount, Amount::fromWhole(1000000));
        // Constant 0 keeps its stored 1,000,000, while constant 1 carries the typed, unsaved
        // 1,200,000.
        QCOMPARE(decree.constants[1].amount, Amount::fromWhole(1200000));

        // an employee without an employment date has no years of service
        record.Entry_Date = QString();
        QVERIFY(employees.save(record));
        // Print reads the employee at click time, so the date cleared after the window opened
        // shows as "-".
        print->click();
        QCOMPARE(printed.back().yearsOfService, QStringLiteral("-"));
    }
};

DOLVIRA_TEST_CLASS(DecreeTest)

#include "DecreeTest.moc"
