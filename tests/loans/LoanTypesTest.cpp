/*
 * Drives the loan and savings type window, Vam_Save_Declare, by widget name against a fresh test
 * data folder per test, after LoanFixture has activated the deduction columns a type can use. Type
 * windows are modal, so a callback is queued with ModalDriver::onNextModal before the click that
 * opens one, and ModalDriver::failed is checked afterwards. init clears that failure flag before
 * each test. Results are read back three ways: rows from LoanTypeRepository, cells of the MSFG1
 * grid, and the last text in the folder's messages.
 */
#include "LoanFixture.h"
#include "loans/LoanTypeRepository.h"
#include "loans/ui/Vam_Save_Declare.h"
#include "shell/MainMenuController.h"
#include "shell/ui/WindowCatalog.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace WindowSteps;

namespace {

// The exact text NewCmd reports once the type limit is reached; it must be absent after seven adds
// and be the last message after the eighth attempt.
const QString MaximumReached = QStringLiteral("تعداد وام ها و پس اندازها به حداكثر خود رسيده است");

// Presses NewCmd and, in the type window that opens, takes the column at a list index and a kind.
void addTypeThroughWindow(Vam_Save_Declare &window, int columnIndex, int kindIndex)
{
    // The callback has to be queued before the click, because the click does not return until the
    // modal "VamDTL" window has closed; the callback runs inside it.
    ModalDriver::onNextModal(
        [columnIndex, kindIndex](QWidget *detail) {
            control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(columnIndex);
            control<QComboBox>(detail, QStringLiteral("TypeCombo"))->setCurrentIndex(kindIndex);
            click(detail, QStringLiteral("OkCmd"));
        },
        QStringLiteral("VamDTL"));
    click(&window, QStringLiteral("NewCmd"));
    // QVERIFY in a helper returns only from the helper; the failure is still recorded for the
    // running test.
    QVERIFY(!ModalDriver::failed());
}

} // namespace

// The loan and savings types, through their windows.
class LoanTypesTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this reset, a modal that one test missed would make a later test's failed() check
    // fail.
    void init() { ModalDriver::resetFailure(); }

    void menuCommandsOpenTheLoanWindows()
    {
        TestDataFolder folder;
        MainMenuController controller(folder.context());
        // Registers every window command with a null parent; the checks below only ask that the
        // two loan menu entries exist.
        WindowCatalog::registerAll(controller, folder.context(), nullptr);
        QVERIFY(controller.isAvailable(QStringLiteral("VamAndSaveM")));
        QVERIFY(controller.isAvailable(QStringLiteral("SetVam_SaveM")));
    }

    // Columns are taken by their place in the list: two columns of the same name stay apart.
    void newTypeTakesTheColumnAtItsPlace()
    {
        TestDataFolder folder;
        Database &base = folder.base();
        // Columns 105 and 107 share a name, so only their place in the list tells them apart;
        // index 2 is expected to be 107.
        LoanFixture::activateDeduction(base, 101, QStringLiteral("بيمه"));
        LoanFixture::activateDeduction(base, 105, QStringLiteral("قسط وام"));
        LoanFixture::activateDeduction(base, 107, QStringLiteral("قسط وام"));
        Vam_Save_Declare window(folder.context());

        ModalDriver::onNextModal(
            [](QWidget *detail) {
                auto *titles = control<QComboBox>(detail, QStringLiteral("TitleCombo"));
                QCOMPARE(titles->count(), 3);
                // Choosing a title fills CodeText and NameText with that column's code and name.
                titles->setCurrentIndex(2);
                QCOMPARE(control<QLineEdit>(detail, QStringLiteral("CodeText"))->text(), QStringLiteral("107"));
                QCOMPARE(control<QLineEdit>(detail, QStringLiteral("NameText"))->text(), QStringLiteral("قسط وام"));
                // TypeCombo index 1 is stored as the savings kind text compared below.
                control<QComboBox>(detail, QStringLiteral("TypeCombo"))->setCurrentIndex(1);
                click(detail, QStringLiteral("OkCmd"));
            },
            QStringLiteral("VamDTL"));
        click(&window, QStringLiteral("NewCmd"));
        QVERIFY(!ModalDriver::failed());

        // The first stored type gets AutoCode 1.
        const LoanType stored = LoanTypeRepository(base).all().at(0);
        QCOMPARE(stored.AutoCode, 1);
        QCOMPARE(stored.ColumnCode, 107);
        QCOMPARE(stored.Name, QStringLiteral("قسط وام"));
        QCOMPARE(stored.Type, QStringLiteral("پس انداز"));
        QCOMPARE(cell(&window, QStringLiteral("MSFG1"), 0, 3), QStringLiteral("107"));
        // The grid keeps one blank row after the last type, so one type gives two rows.
        QCOMPARE(control<QTableWidget>(&window, QStringLiteral("MSFG1"))->rowCount(), 2);   // and the blank row

        // a stored type is shown, not changed
        control<QTableWidget>(&window, QStringLiteral("MSFG1"))->setCurrentCell(0, 0);
        // Reopening a stored type shows its column with the title list disabled; pressing OK must
        // leave ColumnCode at 107.
        ModalDriver::onNextModal(
            [](QWidget *detail) {
                QVERIFY(!control<QComboBox>(detail, QStringLiteral("TitleCombo"))->isEnabled());
                QCOMPARE(control<QComboBox>(detail, QStringLiteral("TitleCombo"))->currentIndex(), 2);
                QCOMPARE(control<QComboBox>(detail, QStringLiteral("TypeCombo"))->currentText(), QStringLiteral("پس انداز"));
                click(detail, QStringLiteral("OkCmd"));
            },
            QStringLiteral("VamDTL"));
        window.openType();
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(LoanTypeRepository(base).all().at(0).ColumnCode, 107);

        // the blank row is no type
        folder.messages.clear();
        // Row 1 is the blank row: openType opens no window and only reports a message.
        control<QTableWidget>(&window, QStringLiteral("MSFG1"))->setCurrentCell(1, 0);
        QVERIFY(opensNoWindow([&] { window.openType(); }));
        QCOMPARE(folder.messages.last(), QStringLiteral("هيچ رديفي انتخاب نشده است"));
    }

    void sevenTypesAllowedTheEighthRefused()
    {
        TestDataFolder folder;
        Database &base = folder.base();
        // Seven columns 101 to 107, each with its own name, so every add can take a free column.
        for (int position = 101; position <= 107; ++position)
            LoanFixture::activateDeduction(base, position, QStringLiteral("قسط وام %1").arg(position));
        Vam_Save_Declare window(folder.context());
        for (int n = 0; n < 7; ++n)
            addTypeThroughWindow(window, n, n % 2);
        QVERIFY(!folder.messages.texts().contains(MaximumReached));
        QCOMPARE(LoanTypeRepository(base).count(), 7);
        // The seventh grid row shows AutoCode 7, numbered from 1 in order of adding.
        QCOMPARE(cell(&window, QStringLiteral("MSFG1"), 6, 0), QStringLiteral("7"));

        // The limit is checked before anything is written: no window opens and the count stays at
        // 7.
        QVERIFY(opensNoWindow([&] { click(&window, QStringLiteral("NewCmd")); }));
        QCOMPARE(folder.messages.last(), MaximumReached);
        QCOMPARE(LoanTypeRepository(base).count(), 7);
    }

    // A column another type writes into is refused, naming that type; the new type stays as it
    // was until the clerk chooses a free column.
    void columnOfAnotherTypeRefused()
    {
        TestDataFolder folder;
        Database &base = folder.base();
        LoanFixture::activateDeduction(base, 103, QStringLiteral("قسط وام مسكن"));
        LoanFixture::activateDeduction(base, 104, QStringLiteral("پس انداز كاركنان"));
        Vam_Save_Declare window(folder.context());
        // The first type takes column 0, code 103, as kind 0.
        addTypeThroughWindow(window, 0, 0);

        bool stayedOpen = false;
        LoanType whileRefused;
        // One modal both tries the taken column and then, after the refusal, picks column 1. So
        // the window must stay open between the two OK clicks.
        ModalDriver::onNextModal(
            [&](QWidget *detail) {
                control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(0);
                control<QComboBox>(detail, QStringLiteral("TypeCombo"))->setCurrentIndex(1);
                click(detail, QStringLiteral("OkCmd"));
                stayedOpen = detail->isVisible();
                // Read while the window is still open: the second type already exists as a row
                // with ColumnCode 0 and Name "-". So NewCmd inserts a placeholder row and OK
                // updates it.
                whileRefused = LoanTypeRepository(base).all().at(1);
                control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(1);
                click(detail, QStringLiteral("OkCmd"));
            },
            QStringLiteral("VamDTL"));
        click(&window, QStringLiteral("NewCmd"));
        QVERIFY(!ModalDriver::failed());
        QVERIFY(stayedOpen);
        // The refusal names the type holding the column, with its number and kind.
        QVERIFY(folder.messages.texts().contains(QStringLiteral("اين ستون قبلا براي «قسط وام مسكن» (نوع 1، وام) انتخاب شده است")));
        QCOMPARE(whileRefused.ColumnCode, 0);
        QCOMPARE(whileRefused.Name, QStringLiteral("-"));
        const std::vector<LoanType> types = LoanTypeRepository(base).all();
        QCOMPARE(types.at(0).ColumnCode, 103);
        QCOMPARE(types.at(1).ColumnCode, 104);
        QCOMPARE(types.at(1).Type, QStringLiteral("پس انداز"));
    }

    // Each row names the SQL event the trigger below blocks.
    void refusedTypeWrites_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("new row refused") << "INSERT";
        QTest::newRow("column and kind refused") << "UPDATE";
    }

    // A refused write changes no type: a new row refused opens no type window; a refused save
    // keeps the type window open and the type as it was.
    void refusedTypeWrites()
    {
        QFETCH(QString, event);
        TestDataFolder folder;
        Database &base = folder.base();
        LoanFixture::activateDeduction(base, 103, QStringLiteral("قسط وام"));
        Vam_Save_Declare window(folder.context());
        // The trigger aborts every INSERT or UPDATE on VamType with the text "disk full". The
        // message shown must carry the database's error text.
        base.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON VamType BEGIN SELECT RAISE(ABORT, 'disk full'); END;").arg(event));
        if (event == QStringLiteral("INSERT")) {
            // With inserts blocked, the placeholder row can't be made, so no window opens, no row
            // is stored and the grid holds only the blank row.
            QVERIFY(opensNoWindow([&] { click(&window, QStringLiteral("NewCmd")); }));
            QVERIFY(folder.messages.last().contains(QStringLiteral("disk full")));
            QCOMPARE(LoanTypeRepository(base).count(), 0);
            QCOMPARE(control<QTableWidget>(&window, QStringLiteral("MSFG1"))->rowCount(), 1);
            return;
        }
        // With updates blocked, the placeholder is inserted but OK is refused. The window stays
        // open until ExitCmd, and the row keeps its placeholder column 0 and name "-".
        bool stayedOpen = false;
        ModalDriver::onNextModal(
            [&stayedOpen](QWidget *detail) {
                control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(0);
                click(detail, QStringLiteral("OkCmd"));
                stayedOpen = detail->isVisible();
                click(detail, QStringLiteral("ExitCmd"));
            },
            QStringLiteral("VamDTL"));
        click(&window, QStringLiteral("NewCmd"));
        QVERIFY(folder.messages.last().contains(QStringLiteral("disk full")));
        QVERIFY(!ModalDriver::failed());
        QVERIFY(stayedOpen);
        QCOMPARE(LoanTypeRepository(base).all().at(0).ColumnCode, 0);
        QCOMPARE(LoanTypeRepository(base).all().at(0).Name, QStringLiteral("-"));
    }
};

DOLVIRA_TEST_CLASS(LoanTypesTest)

#include "LoanTypesTest.moc"
