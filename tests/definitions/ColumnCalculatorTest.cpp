/*
 * Tests ColumnCalculator's two ways of valuing a group column for one RefListRow. TableColumnValue
 * looks up the row's key column in a lookup table and interpolates. FormulaColumnValue evaluates a
 * formula from Formul_Table and applies a low limit held in CompareTable. Each case builds a fresh
 * TestDataFolder through CalculationFixture, and results are whole numbers rounded half to even.
 * Problems are checked through the folder's messages, where a failing column gets one text built
 * from CalculationTexts around its name.
 */
#include "CalculationFixture.h"
#include "definitions/CalculationTexts.h"
#include "definitions/ColumnCalculator.h"
#include "formula/FormulaEvaluator.h"
#include "storage/RefListRow.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <optional>

using TableRows = QList<QPair<int, int>>;
// QTest::addColumn needs these optional types declared as metatypes.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

class ColumnCalculatorTest : public QObject
{
    Q_OBJECT

private slots:
    void tableColumnValue_data()
    {
        QTest::addColumn<TableRows>("rows");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        const QList<QPair<int, int>> three = {{10, 100}, {20, 300}, {30, 400}};
        // Each pair is (BaseValue, Depend). Key 25 lies between 20→300 and 30→400, and a straight
        // line gives 350.
        QTest::newRow("between rows") << three << 25 << 350;
        QTest::newRow("exact row") << three << 20 << 300;
        // Below the first row the line runs from (0,0) to (10,100), so 5 gives 50.
        QTest::newRow("below first row from zero") << three << 5 << 50;
        // Above the last row, the last segment's slope of 10 per unit is extended, so 40 gives
        // 500.
        QTest::newRow("above last row extrapolated") << three << 40 << 500;
        // With a single row, the line from (0,0) through (10,100) gives 300 at 30.
        QTest::newRow("one row: line through zero") << QList<QPair<int, int>>{{10, 100}} << 30 << 300;
        // An empty table gives 0 and adds no message.
        QTest::newRow("empty table") << QList<QPair<int, int>>{} << 30 << 0;
        // Halfway, the value is 102.5, which rounds to 102.
        QTest::newRow("half rounds down to even") << QList<QPair<int, int>>{{10, 100}, {20, 105}} << 15 << 102;
        // Halfway, the value is 103.5, which rounds to 104.
        QTest::newRow("half rounds up to even") << QList<QPair<int, int>>{{10, 100}, {20, 107}} << 15 << 104;
        // Rows are not sorted. Key 20 is below the first row entered, 30→400, so the line from
        // zero gives 20*400/30 ≈ 266.67, which rounds to 267.
        QTest::newRow("rows in the order entered") << QList<QPair<int, int>>{{30, 400}, {10, 100}} << 20 << 267;
    }

    void tableColumnValue()
    {
        QFETCH(TableRows, rows);
        QFETCH(int, key);
        QFETCH(int, expected);
        TestDataFolder folder;
        CalculationFixture::addLookupTable(folder, 7, QStringLiteral("scale"), rows);
        ColumnCalculator calculator(folder.context());
        GroupColumn column;
        column.Name = QStringLiteral("allowance");
        column.Table = 7;
        column.CompareTable = 12; // the key is column 12 of the row
        RefListRow row;
        // fromWhole stores the key in whole units.
        row.setColumn(12, Amount::fromWhole(key));
        QCOMPARE(calculator.TableColumnValue(column, row), qint64(expected));
        QVERIFY(folder.messages.entries.isEmpty());
    }

    void tableWithoutFileIsReported()
    {
        TestDataFolder folder;
        ColumnCalculator calculator(folder.context());
        GroupColumn column;
        column.Name = QStringLiteral("allowance");
        // No table with code 99 was added, so its file is absent. The result is 0, with one
        // message naming the column.
        column.Table = 99;
        column.CompareTable = 12;
        QCOMPARE(calculator.TableColumnValue(column, RefListRow()), qint64(0));
        QCOMPARE(folder.messages.texts(), QStringList{CalculationTexts::ColumnErrorStart() + "allowance" + CalculationTexts::ColumnErrorEnd()});
    }

    void formulaColumnValue_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<std::optional<double>>("lowLimit");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<int>("evaluatorError"); // the one message expected, 0 for none
        // A low limit of 0 lifts -7 to 0.
        QTest::newRow("negative, empty box saved as 0") << "0-7" << std::optional<double>(0) << qint64(0) << 0;
        // A negative limit switches the limit off, so -7 stays.
        QTest::newRow("negative limit switches off") << "0-7" << std::optional<double>(-1) << qint64(-7) << 0;
        QTest::newRow("no limit stored") << "0-7" << std::optional<double>() << qint64(-7) << 0;
        QTest::newRow("half down to even") << "12.5" << std::optional<double>(0) << qint64(12) << 0;
        QTest::newRow("half up to even") << "13.5" << std::optional<double>(0) << qint64(14) << 0;
        QTest::newRow("below the limit") << "50" << std::optional<double>(100) << qint64(100) << 0;
        // 100.5 is rounded half to even to 100 before use, so 50 is raised to 100.
        QTest::newRow("limit rounded") << "50" << std::optional<double>(100.5) << qint64(100) << 0;
        // pay is 3,000,000 and days is 10, so 3,000,000 * 10 / 30 = 1,000,000. Adding bonus (500)
        // gives 1,000,500. The trailing blanks in the body are accepted.
        QTest::newRow("columns and variables") << "pay*days/30+bonus  " << std::optional<double>(0) << qint64(1000500) << 0;
        // The expected result equals pay's 3,000,000. The one message is the evaluator's own text,
        // not the column error.
        QTest::newRow("evaluator error keeps its cell") << "pay/0" << std::optional<double>(0) << qint64(3000000) << int(EvaluatorError::DivisionByZero);
        // 3,000,000,000 exceeds the int32 range, so it can only be held in 64 bits.
        QTest::newRow("beyond 32 bits, a rial amount") << "3000000000" << std::optional<double>(0) << qint64(3000000000) << 0;
    }

    void formulaColumnValue()
    {
        QFETCH(QString, body);
        QFETCH(std::optional<double>, lowLimit);
        QFETCH(qint64, expected);
        QFETCH(int, evaluatorError);
        TestDataFolder folder;
        // Columns 6 and 191 match the values set on the row below.
        CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
        CalculationFixture::addVariable(folder, 1, QStringLiteral("bonus"), 500 * 10000);
        CalculationFixture::openColumn(folder, 191, QStringLiteral("days"));
        // A first formula is added so the tested one sits at place 2.
        CalculationFixture::addFormula(folder, QStringLiteral("first"), QStringLiteral("1"));
        const int place = CalculationFixture::addFormula(folder, QStringLiteral("second"), body);
        ColumnCalculator calculator(folder.context());
        GroupColumn column;
        column.Name = QStringLiteral("net");
        column.Formul = place;
        // For a formula column, CompareTable holds the low limit.
        column.CompareTable = lowLimit;
        RefListRow row;
        row.setColumn(6, Amount::fromWhole(3000000));
        row.setColumn(191, Amount::fromWhole(10));
        QCOMPARE(calculator.FormulaColumnValue(column, row), expected);
        // Without an expected error no message may appear. With one, the only message is the
        // evaluator's text for that error number.
        if (evaluatorError == 0)
            QVERIFY(folder.messages.entries.isEmpty());
        else
            QCOMPARE(folder.messages.texts(), QStringList{folder.context().evaluator->errors().body(evaluatorError)});
    }

    void missingFormula_data()
    {
        QTest::addColumn<std::optional<int>>("formul");
        // An unset Formul, 0, and 2 when only place 1 exists all count as a missing formula.
        QTest::newRow("never set") << std::optional<int>();
        QTest::newRow("zero") << std::optional<int>(0);
        QTest::newRow("beyond the list") << std::optional<int>(2);
    }

    void missingFormula()
    {
        QFETCH(std::optional<int>, formul);
        TestDataFolder folder;
        CalculationFixture::addFormula(folder, QStringLiteral("only"), QStringLiteral("5"));
        ColumnCalculator calculator(folder.context());
        GroupColumn column;
        column.Name = QStringLiteral("net");
        column.Formul = formul;
        column.CompareTable = 10; // not applied to a missing formula
        // A missing formula gives 0 and the same column error as a table without a file.
        QCOMPARE(calculator.FormulaColumnValue(column, RefListRow()), qint64(0));
        QCOMPARE(folder.messages.texts(), QStringList{CalculationTexts::ColumnErrorStart() + "net" + CalculationTexts::ColumnErrorEnd()});
    }
};

DOLVIRA_TEST_CLASS(ColumnCalculatorTest)

#include "ColumnCalculatorTest.moc"
