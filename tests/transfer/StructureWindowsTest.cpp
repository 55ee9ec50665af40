/*
 * Tests creating, saving, listing and opening transfer structures. The calls go both directly
 * through StructureActions and TransferStructures and through BankList and the settings windows.
 * ModalDriver handlers answer each modal window by its object name, typing into boxes and pressing
 * buttons. Data-driven cases check the rules for new codes, the ranges applied on save, and
 * refusal of empty insurance settings. SQLite triggers make the base database refuse writes, to
 * check that the clerk is told why and nothing is partly stored.
 */
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "storage/DataLink.h"
#include "storage/Database.h"
#include "family/ui/CodeFamilyGrid.h"
#include "support/ModalDriver.h"
#include "support/WindowSteps.h"
#include "transfer/StructureActions.h"
#include "transfer/ui/BankList.h"
#include "transfer/ui/StructSettingsWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace WindowSteps;

namespace {

// The trigger raises this text, and the tests look for it in the clerk's messages.
const QString Cause = QStringLiteral("disk full");

// Every trigger is named "refuse", so only one can exist at a time, and a test must drop it before
// making the next. Cause is pasted into a quoted literal, so it has to stay free of quotes.
void refuse(Database &db, const QString &event, const QString &table)
{
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END").arg(event, table, Cause));
}

QVariant stored(Database &db, const QString &sql)
{
    Statement q = db.prepare(sql);
    // A missing row yields the text "<no row>" instead of a null. The comparison then fails with
    // something readable.
    return q.step() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
}

} // namespace

class StructureWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // Through the real windows: a new Bank Melli structure 12, its settings window opening on it.
    void newStructureThroughTheWindows()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        BankList list(folder.context());
        // The code dialog's handler arms the settings handler before pressing OK, because OK is
        // what opens the settings window modally.
        ModalDriver::onNextModal(
            [](QWidget *dialog) {
                // The Persian digits ۱۲ are read as code 12, which is the code find() looks up
                // below.
                type(dialog, "Text1", "۱۲");
                ModalDriver::onNextModal([](QWidget *settings) {
                    QCOMPARE(settings->windowTitle(), QStringLiteral("بانك ملي12"));
                    QVERIFY(control<QLineEdit>(settings, "Text5"));   // CODAMAL: Bank Melli only
                    QCOMPARE(control<QComboBox>(settings, "Combo1")->currentText(), QStringLiteral("جاري"));
                    type(settings, "Text6", "189");
                    click(settings, "OkCmd");
                }, "BankMelli");
                click(dialog, "OkCmd");
            },
            "BankStructCode");
        // newRow opens the code dialog. Everything after it runs only once both modal handlers
        // have returned.
        list.newRow();
        QVERIFY(!ModalDriver::failed());
        const std::optional<TransferStructure> s = TransferStructures::find(folder.base(), 12);
        QVERIFY(s);
        QCOMPARE(s->name, QStringLiteral("بانك ملي12"));
        QCOMPARE(s->bank.amountPosition, 189);
        QCOMPARE(s->bank.savingsAccount, false);
        QCOMPARE(cell(&list, "MSFG1", 0, 2), QStringLiteral("بانك ملي12"));
    }

    void newCodeRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // 32001 is the first value over the limit. Letters get the same TooLarge result and
        // message, while 0 is ignored silently.
        QTest::newRow("above 32000") << "32001" << int(StructureActions::NewCodeResult::TooLarge) << "كد ساختار عمومي نبايد از عدد 32000 تجاوز كند";
        QTest::newRow("zero") << "0" << int(StructureActions::NewCodeResult::Ignored) << "";
        QTest::newRow("letters") << "abc" << int(StructureActions::NewCodeResult::TooLarge) << "كد ساختار عمومي نبايد از عدد 32000 تجاوز كند";
        // Code 7 clashes with the Tejarat structure created before the call, even though the new
        // one is an insurance structure.
        QTest::newRow("in use") << "7" << int(StructureActions::NewCodeResult::Duplicate) << "كد ساختار تكراري ميباشد آنرا تصحيح كنيد";
        QTest::newRow("insurance") << "8" << int(StructureActions::NewCodeResult::Added) << "";
    }
    void newCodeRules()
    {
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(QString, message);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferStructures::create(folder.base(), 7, TransferKind::Tejarat);
        int64_t key = 0;
        // key receives the new structure's key, which open() uses to read it back.
        QCOMPARE(int(StructureActions(folder.context()).create(typed, TransferKind::Insurance, &key)), result);
        QCOMPARE(folder.messages.texts().value(0), message);
        if (result == int(StructureActions::NewCodeResult::Added)) {
            const std::optional<TransferStructure> s = StructureActions(folder.context()).open(key);
            QVERIFY(s);
            QCOMPARE(s->officeNumber, QStringLiteral("1"));
            QCOMPARE(s->insurance.workedDays, 0);
        }
    }

    // Out-of-range columns are replaced as they are saved.
    void savedInRange_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("storedAmount");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("storedDays");
        // 190 is out of range and stored as 6, while 189 is kept. 199 is stored as 0, while 198 is
        // kept. An amount of 0 also becomes 6, but 0 days stays 0.
        QTest::newRow("190 and 199") << 190 << 6 << 199 << 0;
        QTest::newRow("0 and 0") << 0 << 6 << 0 << 0;
        QTest::newRow("189 and 198") << 189 << 189 << 198 << 198;
    }
    void savedInRange()
    {
        QFETCH(int, amount);
        QFETCH(int, storedAmount);
        QFETCH(int, days);
        QFETCH(int, storedDays);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferStructure bank = TransferStructures::create(folder.base(), 1, TransferKind::Siba);
        TransferStructure insurance = TransferStructures::create(folder.base(), 2, TransferKind::Insurance);
        bank.bank.amountPosition = amount;
        insurance.insurance.workedDays = days;
        insurance.insurance.employerShare = 250;   // stored as typed
        StructureActions actions(folder.context());
        QVERIFY(actions.save(bank) && actions.save(insurance));
        QCOMPARE(TransferStructures::find(folder.base(), 1)->bank.amountPosition, storedAmount);
        QCOMPARE(TransferStructures::find(folder.base(), 2)->insurance.workedDays, storedDays);
        QCOMPARE(TransferStructures::find(folder.base(), 2)->insurance.employerShare, 250);
    }

    // Structures added out of order are listed by their code, in the list window and in the
    // choice of a send alike, and a row opens the structure of its own code.
    void listedAndOpenedByCode()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferStructures::create(folder.base(), 9, TransferKind::Tejarat);
        TransferStructures::create(folder.base(), 4, TransferKind::Insurance);
        // The structures were created as 9 and then 4, yet list() returns them as 4, 9.
        const QList<TransferStructures::Entry> entries = TransferStructures::list(folder.base());
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].code, 4);
        QCOMPARE(entries[1].code, 9);
        BankList list(folder.context());
        QCOMPARE(cell(&list, "MSFG1", 0, 2), QStringLiteral("بيمه كاركنان4"));
        QCOMPARE(cell(&list, "MSFG1", 1, 2), QStringLiteral("بانك تجارت9"));
        bool opened = false;
        ModalDriver::onNextModal([&](QWidget *settings) {
            opened = true;
            QCOMPARE(settings->windowTitle(), QStringLiteral("بانك تجارت9"));
            click(settings, "ExitCmd");
        }, "BankTejarat");
        // Row 1 in code order is structure 9, so correct() must open the Tejarat window titled for
        // 9.
        control<CodeFamilyGrid>(&list, "MSFG1")->choose(1);
        list.correct();
        QVERIFY(!ModalDriver::failed());
        QVERIFY(opened);
    }

    void missingSettingsRowOpensNothing()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferStructures::create(folder.base(), 4, TransferKind::Siba);
        // Deleting every MELLI row takes away the SIBA structure's settings row. correct() then
        // shows the system-error message and opens no window.
        folder.base().execute(QStringLiteral("DELETE FROM MELLI"));
        BankList list(folder.context());
        QVERIFY(opensNoWindow([&] {
            control<CodeFamilyGrid>(&list, "MSFG1")->choose(0);
            list.correct();
        }));
        QCOMPARE(folder.messages.texts().value(0), QStringLiteral("خطاي سيستم اطلاعات بانك ملي سيبا ..."));
    }

    void settingsGridShowsActiveColumnsOnly()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // Both UPDATEs run in one execute call, separated by a semicolon.
        folder.base().execute(QStringLiteral("UPDATE RefTitles SET Name = 'حقوق', Activity = 1 WHERE AutoCode = 6;"
                                             "UPDATE RefTitles SET Name = 'اضافه كار', Activity = 0 WHERE AutoCode = 7"));
        const QStringList names = StructureActions::columnNames(folder.base());
        QCOMPARE(names.size(), 200);
        // Column names are indexed from zero, so AutoCode 6 is at index 5 and shows its name
        // because it is active. AutoCode 7 is at index 6 and is empty because its Activity is 0.
        QCOMPARE(names[5], QStringLiteral("حقوق"));
        QCOMPARE(names[6], QString());
    }

    // The insurance window saved with every box empty is refused and stays open with the
    // stored settings untouched; one box filled is enough to save.
    void emptyInsuranceIsRefused_data()
    {
        QTest::addColumn<QString>("filled");   // the one box left with text; empty: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saved");
        QTest::newRow("every box empty") << "" << "" << false;
        QTest::newRow("blanks only") << "Text2" << "   " << false;
        QTest::newRow("a column of 0") << "Text4_0" << "0" << false;
        QTest::newRow("the rate") << "Text4_9" << "23" << true;
        QTest::newRow("the workshop") << "Text2" << "1234567" << true;
        QTest::newRow("the employer's share") << "Text4_7" << "120" << true;
    }
    void emptyInsuranceIsRefused()
    {
        QFETCH(QString, filled);
        QFETCH(QString, text);
        QFETCH(bool, saved);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferStructure s = TransferStructures::create(folder.base(), 4, TransferKind::Insurance);
        s.insurance.workedDays = 191;
        s.insurance.rate = QStringLiteral("7");
        TransferStructures::save(folder.base(), s);

        bool stayedOpen = false;
        ModalDriver::onNextModal([&](QWidget *settings) {
            // The twelve boxes are Text2, Text3 and Text4_0 to Text4_9. All are emptied except the
            // one in filled.
            QStringList boxes{"Text2", "Text3"};
            for (int k = 0; k < 10; ++k)
                boxes << QStringLiteral("Text4_%1").arg(k);
            for (const QString &box : boxes)
                control<QLineEdit>(settings, box)->setText(box == filled ? text : QString());
            click(settings, "OkCmd");
            stayedOpen = settings->isVisible();
            if (stayedOpen)
                click(settings, "ExitCmd");
        }, "Bank_Bimeh_Work");
        // runStructSettings returns whether the settings were saved. A refused OK leaves the
        // window open, so the handler closes it with Exit.
        QCOMPARE(runStructSettings(s, folder.context(), nullptr), saved);
        QVERIFY(!ModalDriver::failed());

        QCOMPARE(stayedOpen, !saved);
        QCOMPARE(folder.messages.texts(), saved ? QStringList() : QStringList{QStringLiteral("هيچ يك از مشخصات بيمه وارد نشده است")});
        const std::optional<TransferStructure> stored = TransferStructures::find(folder.base(), 4);
        QVERIFY(stored);
        // A save writes every box, so the emptied worked-days box turns 191 into 0. The rate keeps
        // its text only when Text4_9 was the filled box.
        QCOMPARE(stored->insurance.workedDays, saved ? 0 : 191);
        QCOMPARE(stored->insurance.rate, saved ? (filled == "Text4_9" ? text : QString()) : QStringLiteral("7"));
    }

    // A base database that refuses the write: the clerk reads why, nothing is half-written.
    void refusedWrites()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TransferStructure s = TransferStructures::create(folder.base(), 3, TransferKind::BankMelli);
        // An UPDATE on MELLI now aborts, so saving the settings fails. The name change in
        // StructList, made in the same transaction, must be gone too.
        refuse(folder.base(), "UPDATE", "MELLI");
        s.name = QStringLiteral("نام تازه");
        s.bank.amountPosition = 50;
        QVERIFY(!StructureActions(folder.context()).save(s));
        QVERIFY(folder.messages.texts().last().contains(Cause));
        // the name went in the same transaction as the settings: rolled back with them
        QCOMPARE(stored(folder.base(), "SELECT StructName FROM StructList WHERE StructCode = 3").toString(), QStringLiteral("بانك ملي3"));

        // The UPDATE trigger is dropped first because the INSERT trigger reuses the name "refuse".
        folder.base().execute(QStringLiteral("DROP TRIGGER refuse"));
        refuse(folder.base(), "INSERT", "MELLI");
        int64_t key = 0;
        // With inserts into MELLI refused, creating structure 9 returns Refused, and StructList
        // must hold no row for code 9.
        QCOMPARE(StructureActions(folder.context()).create("9", TransferKind::Mellat, &key), StructureActions::NewCodeResult::Refused);
        QCOMPARE(stored(folder.base(), "SELECT COUNT(*) FROM StructList WHERE StructCode = 9").toInt(), 0);
    }
};

DOLVIRA_TEST_CLASS(StructureWindowsTest)

#include "StructureWindowsTest.moc"
