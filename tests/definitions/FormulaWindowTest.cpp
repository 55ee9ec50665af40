#include "CalculationFixture.h"
#include "definitions/CalculationTexts.h"
#include "definitions/FormulaDefinition.h"
#include "definitions/GroupColumnFile.h"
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
        CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
        CalculationFixture::addVariable(folder, 1, QStringLiteral("bonus"), 10000);
        CalculationFixture::addFormula(folder, QStringLiteral("first"), QStringLiteral("1"));
        CalculationFixture::addFormula(folder, QStringLiteral("second"), QStringLiteral("pay*2"));
        folder.state.DetailSaved = false;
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

        text->setPlainText(QStringLiteral("pay+abc*2"));
        QVERIFY(!ok->isEnabled());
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
        text->insertPlainText(QStringLiteral("1"));
        QVERIFY(!ok->isEnabled());
        text->setPlainText(QStringLiteral("pay*3+bonus"));
        testCmd->click();

        combo->setEditText(QStringLiteral("gross"));
        ok->click();
        QCOMPARE(folder.messages.last(), CalculationTexts::FormulaSaved());
        QCOMPARE(combo->itemText(0), QStringLiteral("gross"));
        Statement row = folder.base().prepare(QStringLiteral("SELECT Name, Body FROM Formul_Table ORDER BY rowid"));
        QVERIFY(row.step());
        QCOMPARE(row.text(0), QStringLiteral("gross"));
        QCOMPARE(row.text(1), QStringLiteral("pay*3+bonus"));
    }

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
        folder.state.DetailSaved = true;
        Formul_Define window(folder.context(), nullptr, &file, 6);
        window.show();
        auto *combo = child<QComboBox>(window, "FormulCombo");
        QCOMPARE(combo->currentIndex(), -1); // the column has no formula yet
        QVERIFY(!child<QPlainTextEdit>(window, "Text1")->isEnabled());

        child<QPushButton>(window, "Command3")->click();
        QCOMPARE(combo->currentText(), CalculationTexts::FormulaNamePrefix() + QStringLiteral(" 3"));
        child<QPlainTextEdit>(window, "Text1")->setPlainText(QStringLiteral("pay/2"));
        child<QPushButton>(window, "Command1")->click();
        child<QPushButton>(window, "OkCmd")->click();
        QCOMPARE(file.column(6)->Formul.value_or(-1), 3);
        QVERIFY(folder.state.DetailSaved); // read, never changed here
    }
};

DOLVIRA_TEST_CLASS(FormulaWindowTest)

#include "FormulaWindowTest.moc"
