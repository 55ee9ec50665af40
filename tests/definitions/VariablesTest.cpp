// Global variables through VarList, VarCode and VarDtlInfo.
#include "definitions/ui/VarCode.h"
#include "definitions/ui/VarDtlInfo.h"
#include "definitions/ui/VarList.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QtTest>

using namespace WindowSteps;

// Each slot builds its own TestDataFolder, so no variable carries over from one test to the next.
// init clears ModalDriver's failure flag before every slot, so a failure recorded in an earlier
// test cannot fail a later one.
class VariablesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ModalDriver::resetFailure(); }
    void newVariableIsListedUnderItsCode();
    void namesAndValues();
    void typedValues_data();
    void typedValues();
};

// The VarCode and VarDtlInfo expectations are queued with inNext before NewCmd is clicked. The
// VarDtlInfo step is queued inside the VarCode callback, so it only applies once VarCode has been
// confirmed.
void VariablesTest::newVariableIsListedUnderItsCode()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    VarList list(folder.context());
    list.show();
    QCOMPARE(list.windowTitle(), QStringLiteral(" ليست متغيرهاي عمومي"));

    // the detail window opens at once; leaving it keeps the new variable as made
    inNext(QStringLiteral("VarCode"), {{QStringLiteral("Text1"), QStringLiteral("12")}}, QStringLiteral("OkCmd"), [] {
        inNext(QStringLiteral("VarDtlInfo"), {}, QStringLiteral("ExitCmd"));
    });
    click(&list, QStringLiteral("NewCmd"));
    QVERIFY(!ModalDriver::failed());

    // A new variable gets AutoCode 1, shows its typed code 12, gets a name made of the code with a
    // leading space (" 12") and a value of 1, shown as 1.00.
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 0), QStringLiteral("1"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 1), QStringLiteral("12"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 2), QStringLiteral(" 12"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 3), QStringLiteral("1.00"));
    // The grid has two rows even though only one variable exists.
    QCOMPARE(control<QTableWidget>(&list, QStringLiteral("MSFG1"))->rowCount(), 2);
    // The database row must hold the same defaults that the grid shows.
    Statement row = folder.base().prepare(QStringLiteral("SELECT AutoCode, Name, Value FROM Variables WHERE HandyCode = 12"));
    QVERIFY(row.step());
    QCOMPARE(row.int64(0), 1);
    QCOMPARE(row.text(1), QStringLiteral(" 12"));
    QCOMPARE(row.amount(2), Amount::fromWhole(1));
}

void VariablesTest::namesAndValues()
{
    TestDataFolder folder;
    QVERIFY(folder.ok());
    // Both variables are created through their own VarCode dialog before the list opens, so the
    // list loads codes 1 and 2 as rows 0 and 1.
    for (const char *code : {"1", "2"}) {
        VarCode dialog(folder.context());
        type(&dialog, QStringLiteral("Text1"), QString::fromLatin1(code));
        click(&dialog, QStringLiteral("OkCmd"));
    }
    VarList list(folder.context());
    list.show();
    auto *grid = control<QTableWidget>(&list, QStringLiteral("MSFG1"));

    // Both saves use the same name on purpose so that the duplicate marking can be checked. The
    // shown values round to two decimals with group separators, for example 1234567.555 becomes
    // 1,234,567.56 and -2.5 becomes -2.50.
    const struct
    {
        int row;
        QString name, value, shownValue;
    } saves[] = {{0, QStringLiteral("حداقل_دستمزد"), QStringLiteral("1234567.555"), QStringLiteral("1,234,567.56")},
                 {1, QStringLiteral("حداقل_دستمزد"), QStringLiteral("-2.5"), QStringLiteral("-2.50")}};
    for (const auto &save : saves) {
        // Return acts on the current cell, so the row has to be selected before the key press.
        grid->setCurrentCell(save.row, 1);
        inNext(QStringLiteral("VarDtlInfo"), {{QStringLiteral("Text1"), save.name}, {QStringLiteral("Text2"), save.value}}, QStringLiteral("OkCmd"));
        QTest::keyClick(&list, Qt::Key_Return);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(cell(&list, QStringLiteral("MSFG1"), save.row, 3), save.shownValue);
    }
    // the second variable with the first one's name gets a star
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 2), QStringLiteral("حداقل_دستمزد"));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 1, 2), QStringLiteral("حداقل_دستمزد*"));
    Statement value = folder.base().prepare(QStringLiteral("SELECT Value FROM Variables ORDER BY AutoCode"));
    QVERIFY(value.step());
    // The stored value keeps all three decimals. The rounding to two places happens only in the
    // grid.
    QCOMPARE(value.amount(0), *Amount::parse(QStringLiteral("1234567.555")));
    // The duplicate name raises no message and is only marked in the grid.
    QCOMPARE(folder.messages.texts(), QStringList());
}

void VariablesTest::typedValues_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii separators") << "1,500,000" << "1500000" << "1,500,000.00";
    QTest::newRow("persian digits and separators") << "۱٬۵۰۰٬۰۰۰" << "1500000" << "1,500,000.00";
    QTest::newRow("persian decimal mark") << "۱۲٫۵" << "12.5" << "12.50";
    QTest::newRow("not a number") << "مبلغ" << "0" << "0.00";
}

// The value is typed into the detail window of the only variable, and the test checks both the
// Amount that is stored and the text in the value column.
void VariablesTest::typedValues()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestDataFolder folder;
    QVERIFY(folder.ok());
    VarCode code(folder.context());
    type(&code, QStringLiteral("Text1"), QStringLiteral("1"));
    click(&code, QStringLiteral("OkCmd"));
    VarList list(folder.context());
    list.show();
    control<QTableWidget>(&list, QStringLiteral("MSFG1"))->setCurrentCell(0, 1);

    inNext(QStringLiteral("VarDtlInfo"), {{QStringLiteral("Text1"), QStringLiteral("حقوق_پايه")}, {QStringLiteral("Text2"), typed}},
           QStringLiteral("OkCmd"));
    QTest::keyClick(&list, Qt::Key_Return);
    QVERIFY(!ModalDriver::failed());

    Statement value = folder.base().prepare(QStringLiteral("SELECT Value FROM Variables"));
    QVERIFY(value.step());
    QCOMPARE(value.amount(0), *Amount::parse(stored));
    QCOMPARE(cell(&list, QStringLiteral("MSFG1"), 0, 3), shown);
}

DOLVIRA_TEST_CLASS(VariablesTest)

#include "VariablesTest.moc"
