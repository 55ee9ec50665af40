/*
 * Tests the formula window Formul_Define, its logic class FormulaDefinition, and the stores that
 * write formulas, column titles and group columns. Each test builds a fresh TestDataFolder, seeds
 * it through CalculationFixture, drives widgets found by object name, and then checks the messages
 * the folder records and the rows read back from the database. In the window, OK is enabled only
 * after the current text passes a test, and any later edit disables it again. A formula saved from
 * a window opened for a group column is assigned to that column in the group file. The last test
 * shows that each store throws StorageError on a write to a row that does not exist and leaves
 * every existing row unchanged.
 */
#include "CalculationFixture.h"
#include "definitions/CalculationTexts.h"
#include "definitions/ColumnTitleStore.h"
#include "definitions/FormulaDefinition.h"
#include "definitions/FormulaTableStore.h"
#include "definitions/GroupColumnFile.h"
#include "definitions/GroupColumnStore.h"
#include "storage/StorageError.h"
#include "definitions/ui/Formul_Define.h"
#include "formula/FormulaEvaluator.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using WindowSteps::child;

class FormulaWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // From the menu: the first formula is shown; a failed test selects the offending name;
    // a passed test allows saving under the combo's text; any change needs a new test.
    void menuPath()
    {
        TestDataFolder folder;
        // Position 6 is opened as pay so formulas can refer to it, and bonus becomes variable 1
        // with the value 10000.
        CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
        CalculationFixture::addVariable(folder, 1, QStringLiteral("bonus"), 10000);
        CalculationFixture::addFormula(folder, QStringLiteral("first"), QStringLiteral("1"));
        CalculationFixture::addFormula(folder, QStringLiteral("second"), QStringLiteral("pay*2"));
        // Built without a group file, as when it is opened from the menu, so the first formula is
        // selected.
        Formul_Define window(folder.context());
        window.show();

        auto *combo = child<QComboBox>(window, "FormulCombo");
        auto *text = child<QPlainTextEdit>(window, "Text1");
        auto *ok = child<QPushButton>(window, "OkCmd");
        auto *testCmd = child<QPushButton>(window, "Command1");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(text->toPlainText(), QStringLiteral("1"));
        QVERIFY(ok->isEnabled());
        QCOMPARE(child<QListWidget>(window, "List1")->item(0)->text(), QStringLiteral("bonus"));
        QCOMPARE(child<QListWidget>(window, "List2")->count(), 11); // pay and the ten base variables

        // Replacing the text disables OK until a test passes again.
        text->setPlainText(QStringLiteral("pay+abc*2"));
        QVERIFY(!ok->isEnabled());
        // The test fails on the unknown name abc. The window selects that name in the text, and
        // the last message ends with the evaluator's unknown-name body.
        testCmd->click();
        QVERIFY(!ok->isEnabled());
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("abc"));
        QVERIFY(folder.messages.last().endsWith(folder.context().evaluator->errors().body(EvaluatorError::UnknownName)));

        // a list entry is added at the end without a separator
        child<QListWidget>(window, "List1")->itemDoubleClicked(child<QListWidget>(window, "List1")->item(0));
        QCOMPARE(text->toPlainText(), QStringLiteral("pay+abc*2bonus"));

        text->setPlainText(QStringLiteral("pay*3+bonus"));
        testCmd->click();
        QCOMPARE(folder.messages.last(), CalculationTexts::FormulaAcceptable());
        QVERIFY(ok->isEnabled());
        // Even a one-character insertion after a passed test disables OK.
        text->insertPlainText(QStringLiteral("1"));
        QVERIFY(!ok->isEnabled());
        // The text is restored and tested again so that OK is enabled for the save that follows.
        text->setPlainText(QStringLiteral("pay*3+bonus"));
        testCmd->click();

        // The combo's edit text becomes the saved name. It replaces "first" at index 0 rather than
        // adding a new entry.
        combo->setEditText(QStringLiteral("gross"));
        ok->click();
        QCOMPARE(folder.messages.last(), CalculationTexts::FormulaSaved());
        QCOMPARE(combo->itemText(0), QStringLiteral("gross"));
        // Read in rowid order, the first row is the formula that was saved, now named gross with
        // the tested body.
        Statement row = folder.base().prepare(QStringLiteral("SELECT Name, Body FROM Formul_Table ORDER BY rowid"));
        QVERIFY(row.step());
        QCOMPARE(row.text(0), QStringLiteral("gross"));
        QCOMPARE(row.text(1), QStringLiteral("pay*3+bonus"));
    }

    // With two formulas named twin, selection picks the first row, and the second call shows that
    // matching ignores case and trailing blanks. An unknown name disables OK with NoSuchFormula,
    // and a test with nothing selected fails with NoFormula.
    void sameNameSelectsTheFirst()
    {
        TestDataFolder folder;
        CalculationFixture::addFormula(folder, QStringLiteral("twin"), QStringLiteral("1"));
        CalculationFixture::addFormula(folder, QStringLiteral("twin"), QStringLiteral("2"));
        FormulaDefinition logic(folder.context());
        logic.open();
        logic.select(QStringLiteral("twin"), 1);
        QCOMPARE(logic.currentBody(), QStringLiteral("1"));
        logic.select(QStringLiteral("TWIN  "));
        QCOMPARE(logic.currentBody(), QStringLiteral("1"));
        logic.select(QStringLiteral("nobody"));
        QVERIFY(!logic.okEnabled());
        QCOMPARE(folder.messages.last(), CalculationTexts::NoSuchFormula());
        QVERIFY(!logic.test(QStringLiteral("1+1")));
        QCOMPARE(folder.messages.last(), CalculationTexts::NoFormula());
    }

    // Opened for a group column: a new formula, once saved, is assigned to that column.
    void assignsNewFormulaToColumn()
    {
        TestDataFolder folder;
        CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
        CalculationFixture::addGroup(folder, 4, QStringLiteral("staff"));
        CalculationFixture::addFormula(folder, QStringLiteral("a"), QStringLiteral("1"));
        CalculationFixture::addFormula(folder, QStringLiteral("b"), QStringLiteral("2"));
        GroupColumnFile file(folder.paths().groupFile(4));
        // Opened with group 4's file and position 6, the window works on that one column of the
        // group.
        Formul_Define window(folder.context(), nullptr, &file, 6);
        window.show();
        auto *combo = child<QComboBox>(window, "FormulCombo");
        QCOMPARE(combo->currentIndex(), -1); // the column has no formula yet
        // The text box stays disabled until a formula is chosen or a new one is started.
        QVERIFY(!child<QPlainTextEdit>(window, "Text1")->isEnabled());

        // Command3 starts a new formula named with the prefix and the next number. That is 3 here,
        // because formulas 1 and 2 already exist.
        child<QPushButton>(window, "Command3")->click();
        QCOMPARE(combo->currentText(), CalculationTexts::FormulaNamePrefix() + QStringLiteral(" 3"));
        child<QPlainTextEdit>(window, "Text1")->setPlainText(QStringLiteral("pay/2"));
        // The formula is tested first so that OK is enabled. Saving with OK is the step that
        // assigns formula 3 to column 6 in the group file.
        child<QPushButton>(window, "Command1")->click();
        child<QPushButton>(window, "OkCmd")->click();
        QCOMPARE(file.column(6)->Formul.value_or(-1), 3);
    }

    // A write aimed at a formula or a column the file does not hold is refused, so that it cannot
    // pass for saved, and every row that is there stays as it was.
    void writesToAbsentRowsAreRefused()
    {
        TestDataFolder folder;
        CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
        CalculationFixture::addGroup(folder, 4, QStringLiteral("staff"));
        CalculationFixture::addFormula(folder, QStringLiteral("a"), QStringLiteral("1"));
        Database &base = folder.base();
        Database group(folder.paths().groupFile(4));
        GroupColumn absent;
        absent.AutoCode = 201;
        absent.State = CalculationTexts::WayFormula();
        absent.Formul = 1;

        // Each lambda flattens one table into strings, so a single comparison before and after
        // catches a change in any field.
        const auto formulaRows = [&] {
            QStringList rows;
            for (const FormulaTableStore::Formula &formula : FormulaTableStore::formulas(base))
                rows << QStringLiteral("%1|%2|%3").arg(formula.AutoCode).arg(formula.Name, formula.Body);
            return rows;
        };
        const auto titleRows = [&] {
            QStringList rows;
            for (const ColumnTitleStore::Title &title : ColumnTitleStore::titles(base))
                rows << QStringLiteral("%1|%2|%3|%4").arg(title.position).arg(title.code).arg(title.name).arg(title.active);
            return rows;
        };
        const auto groupRows = [&] {
            QStringList rows;
            for (const GroupColumn &column : GroupColumnStore::columns(group))
                rows << QStringLiteral("%1|%2|%3|%4").arg(column.AutoCode).arg(column.State).arg(column.Formul.value_or(-1)).arg(column.Table);
            return rows;
        };
        // Snapshot taken before the refused writes: 1 formula, 200 titles and 200 group columns.
        const QStringList formulas = formulaRows(), titles = titleRows(), columns = groupRows();
        QCOMPARE(formulas.size(), 1);
        QCOMPARE(titles.size(), 200);
        QCOMPARE(columns.size(), 200);

        // Only formula AutoCode 1 exists, so saving to 2 or to 0 must throw.
        QVERIFY_THROWS_EXCEPTION(StorageError, FormulaTableStore::save(base, 2, QStringLiteral("b"), QStringLiteral("2")));
        QVERIFY_THROWS_EXCEPTION(StorageError, FormulaTableStore::save(base, 0, QStringLiteral("b"), QStringLiteral("2")));
        QVERIFY_THROWS_EXCEPTION(StorageError, ColumnTitleStore::activate(base, 201, 201, QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(StorageError, GroupColumnStore::writeSettings(group, absent));
        QVERIFY_THROWS_EXCEPTION(StorageError, GroupColumnStore::writeFormul(group, QStringLiteral("main"), 201, 1));
        // Matching the snapshots shows that no refused write changed any row partway.
        QCOMPARE(formulaRows(), formulas);
        QCOMPARE(titleRows(), titles);
        QCOMPARE(groupRows(), columns);

        // the row that is there takes the write
        FormulaTableStore::save(base, 1, QStringLiteral("b"), QStringLiteral("2"));
        // Saving to AutoCode 1 replaces that row's name and body, and the table still holds a
        // single row.
        QCOMPARE(formulaRows(), QStringList{QStringLiteral("1|b|2")});
    }
};

DOLVIRA_TEST_CLASS(FormulaWindowTest)

#include "FormulaWindowTest.moc"
