/*
 * Tests GTRDtlInfo, the window that sets how each of a group's 200 columns is computed. init
 * builds a folder with titles open at positions 1, 6 and 101, a group 4 named staff and five
 * lookup tables coded 10 to 50, and cleanup deletes it, so every test starts from the same data.
 * chooseGroup picks a group and emits activated, which loads that group's file into the MSFG1
 * grid. The tests then select a grid row, choose a way in StateCombo and save with Command2,
 * reading the result back through GroupColumnFile.
 */
#include "CalculationFixture.h"
#include "definitions/CalculationTexts.h"
#include "definitions/GroupColumnFile.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using WindowSteps::child;

class GroupColumnsWindowTest : public QObject
{
    Q_OBJECT

    TestDataFolder *m_folder = nullptr;

    // Index 0 is staff while it is the only group. QComboBox emits activated only on user
    // interaction, so the signal is emitted by hand after setting the index.
    void chooseGroup(GTRDtlInfo &window)
    {
        auto *groups = child<QComboBox>(window, "GroupCombo");
        groups->setCurrentIndex(0);
        groups->activated(0);
    }

private slots:
    void init()
    {
        // Each test gets a new folder, owned through m_folder and deleted in cleanup.
        m_folder = new TestDataFolder;
        CalculationFixture::openColumn(*m_folder, 1, QStringLiteral("hours"));
        CalculationFixture::openColumn(*m_folder, 6, QStringLiteral("pay"));
        CalculationFixture::openColumn(*m_folder, 101, QStringLiteral("tax"));
        CalculationFixture::addGroup(*m_folder, 4, QStringLiteral("staff"));
        // Creates tables coded 10, 20, 30, 40 and 50, each holding the single pair {10, 100}.
        for (int code = 1; code <= 5; ++code)
            CalculationFixture::addLookupTable(*m_folder, code * 10, QStringLiteral("table %1").arg(code), {{10, 100}});
    }
    void cleanup() { delete m_folder; }

    // Opening a group copies the base names into its file and shows its 200 columns.
    void openingGroupSyncsAndEnablesByPosition()
    {
        GTRDtlInfo window(m_folder->context());
        window.show();
        chooseGroup(window);
        auto *grid = child<QTableWidget>(window, "MSFG1");
        QCOMPARE(grid->rowCount(), 200);
        // Grid row 5 is position 6, because the row index is the position minus 1.
        QCOMPARE(grid->item(5, 1)->text(), QStringLiteral("pay"));
        GroupColumnFile file(m_folder->paths().groupFile(4));
        // Opening the group copied the base name and activity of position 101 into the group file.
        QCOMPARE(file.column(101)->Name, QStringLiteral("tax"));
        QVERIFY(file.column(101)->Activity);

        auto *way = child<QComboBox>(window, "StateCombo");
        // the first row is an active monthly variable: fixed
        QCOMPARE(child<QLabel>(window, "NameLB")->text(), QStringLiteral("hours"));
        // Index 1 is the fixed way, and the combo is disabled so that it cannot be changed.
        QCOMPARE(way->currentIndex(), 1);
        QVERIFY(!way->isEnabled());
        grid->setCurrentCell(6, 0); // position 7, inactive
        QVERIFY(!way->isEnabled());
        QCOMPARE(way->currentIndex(), -1);
        grid->setCurrentCell(5, 0); // position 6, active, no way yet
        QVERIFY(way->isEnabled());
        QCOMPARE(way->currentIndex(), -1);
        // While no way is chosen, the table combo and the formula button both stay disabled.
        QVERIFY(!child<QComboBox>(window, "TableCombo")->isEnabled());
        QVERIFY(!child<QPushButton>(window, "FuncCmd")->isEnabled());
    }

    // At position 6, way 2 enables the table combo. The fifth table and key column 500 are chosen,
    // and the save reports InvalidKeyColumn and resets the box to 1. The column is still saved,
    // with table 50 and key column 1.
    void tableComparisonSaved()
    {
        GTRDtlInfo window(m_folder->context());
        window.show();
        chooseGroup(window);
        child<QTableWidget>(window, "MSFG1")->setCurrentCell(5, 0);
        auto *way = child<QComboBox>(window, "StateCombo");
        way->setCurrentIndex(2);
        way->activated(2);
        auto *tables = child<QComboBox>(window, "TableCombo");
        QVERIFY(tables->isEnabled());
        // The first table is preselected as soon as the combo is enabled.
        QCOMPARE(tables->currentIndex(), 0);
        // Index 4 is the fifth table, code 50 according to init's code * 10.
        tables->setCurrentIndex(4);
        child<QLineEdit>(window, "CodeText")->setText(QStringLiteral("500"));
        child<QPushButton>(window, "Command2")->click();
        QCOMPARE(m_folder->messages.last(), CalculationTexts::InvalidKeyColumn());
        QCOMPARE(child<QLineEdit>(window, "CodeText")->text(), QStringLiteral("1"));

        GroupColumnFile file(m_folder->paths().groupFile(4));
        const GroupColumn saved = *file.column(6);
        QCOMPARE(saved.State, CalculationTexts::WayTableComparison());
        QCOMPARE(saved.Table, 50);
        // CompareTable holds the key column, which is 1 after the reset.
        QCOMPARE(saved.CompareTable.value_or(-1), 1.0);

        // entering the column again shows the fifth table and the key column
        child<QTableWidget>(window, "MSFG1")->setCurrentCell(0, 0);
        child<QTableWidget>(window, "MSFG1")->setCurrentCell(5, 0);
        QCOMPARE(tables->currentIndex(), 4);
        QCOMPARE(child<QLineEdit>(window, "CodeText")->text(), QStringLiteral("1"));
    }

    // Saving the formula way before a formula is assigned changes nothing; after assigning
    // one through the formula window the column shows and keeps it.
    void formulaWayNeedsAFormula()
    {
        CalculationFixture::addFormula(*m_folder, QStringLiteral("double"), QStringLiteral("pay*2"));
        GTRDtlInfo window(m_folder->context());
        window.show();
        chooseGroup(window);
        child<QTableWidget>(window, "MSFG1")->setCurrentCell(5, 0);
        auto *way = child<QComboBox>(window, "StateCombo");
        // Index 3 is the formula way, which is saved below as WayFormula.
        way->setCurrentIndex(3);
        way->activated(3);
        // Saving before any formula is assigned shows NoFormulaAssigned and leaves the column's
        // State empty.
        child<QPushButton>(window, "Command2")->click();
        QCOMPARE(m_folder->messages.last(), CalculationTexts::NoFormulaAssigned());
        GroupColumnFile file(m_folder->paths().groupFile(4));
        QVERIFY(file.column(6)->State.isEmpty());

        // The flag is cleared before scripting the modal, so failed() reports only this step.
        ModalDriver::resetFailure();
        // Scripts the Formul_Define that FuncCmd opens: pick the first formula, test it, save it
        // to assign it to the column, then exit.
        ModalDriver::onNextModal([](QWidget *formula) {
            auto *combo = formula->findChild<QComboBox *>(QStringLiteral("FormulCombo"));
            combo->setCurrentIndex(0);
            combo->activated(0);
            formula->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            formula->findChild<QPushButton *>(QStringLiteral("OkCmd"))->click();
            formula->findChild<QPushButton *>(QStringLiteral("ExitCmd"))->click();
        }, QStringLiteral("Formul_Define"));
        child<QPushButton>(window, "FuncCmd")->click();
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(child<QLineEdit>(window, "FuncText")->text(), QStringLiteral("pay*2"));

        child<QLineEdit>(window, "LowLimit")->setText(QString());
        child<QPushButton>(window, "Command2")->click();
        const GroupColumn saved = *file.column(6);
        QCOMPARE(saved.State, CalculationTexts::WayFormula());
        // Formula 1, the only one, is now held by column 6.
        QCOMPARE(saved.Formul.value_or(-1), 1);
        QCOMPARE(saved.CompareTable.value_or(-1), 0.0); // an empty box is saved as 0
    }

    // The groups are listed in Persian alphabetical order, and the one chosen by its place in
    // that list is the group of that name.
    void groupsInPersianOrder()
    {
        // The groups are added out of order. The expected list puts them in Persian letter order,
        // with the Latin name staff last.
        CalculationFixture::addGroup(*m_folder, 5, QStringLiteral("گمرك"));
        CalculationFixture::addGroup(*m_folder, 6, QStringLiteral("پرستاران"));
        CalculationFixture::addGroup(*m_folder, 7, QStringLiteral("كاركنان"));
        CalculationFixture::addGroup(*m_folder, 8, QStringLiteral("بهداري"));
        GTRDtlInfo window(m_folder->context());
        window.show();
        auto *groups = child<QComboBox>(window, "GroupCombo");
        QStringList names;
        for (int i = 0; i < groups->count(); ++i)
            names << groups->itemText(i);
        QCOMPARE(names, (QStringList{QStringLiteral("بهداري"), QStringLiteral("پرستاران"), QStringLiteral("كاركنان"),
                                     QStringLiteral("گمرك"), QStringLiteral("staff")}));

        // Index 1 in that order is پرستاران, group 6. Only group 6's file receives the base names,
        // while group 5's file, which was not chosen, does not.
        groups->setCurrentIndex(1);
        groups->activated(1);
        QCOMPARE(child<QTableWidget>(window, "MSFG1")->item(5, 1)->text(), QStringLiteral("pay"));
        QCOMPARE(GroupColumnFile(m_folder->paths().groupFile(6)).column(6)->Name, QStringLiteral("pay"));
        QVERIFY(GroupColumnFile(m_folder->paths().groupFile(5)).column(6)->Name != QStringLiteral("pay"));
    }

    // A group whose file is gone or is not a database is told in a staying message that names
    // the file; the grid stays empty and nothing can be saved.
    void unreadableGroupFileIsTold_data()
    {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("missing") << false;
        QTest::newRow("not a database") << true;
    }
    void unreadableGroupFileIsTold()
    {
        QFETCH(bool, garbage);
        const QString path = m_folder->paths().groupFile(4);
        // The group file is removed, and in the garbage case 4096 bytes of 'x' are written in its
        // place.
        QVERIFY(QFile::remove(path));
        if (garbage) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        }
        GTRDtlInfo window(m_folder->context());
        window.show();
        chooseGroup(window);

        // Exactly one message must be shown, of the staying kind, and it must contain the file's
        // path.
        QCOMPARE(m_folder->messages.entries.size(), 1);
        QCOMPARE(m_folder->messages.entries.last().kind, RecordingMessages::Kind::Staying);
        const QString text = m_folder->messages.last();
        QVERIFY2(text.contains(path), qPrintable(text));
        // The message must contain Arabic yeh U+064A and no Farsi yeh U+06CC.
        QVERIFY(text.contains(QChar(0x064A)));
        QVERIFY(!text.contains(QChar(0x06CC)));
        QCOMPARE(child<QTableWidget>(window, "MSFG1")->rowCount(), 0);
        QVERIFY(!child<QPushButton>(window, "Command2")->isEnabled());
        QVERIFY(!child<QPushButton>(window, "FuncCmd")->isEnabled());
        // A missing file stays missing, so opening the group does not create it.
        QCOMPARE(QFile::exists(path), garbage); // a missing file is not made empty
    }
};

DOLVIRA_TEST_CLASS(GroupColumnsWindowTest)

#include "GroupColumnsWindowTest.moc"
