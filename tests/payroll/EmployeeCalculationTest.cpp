/*
 * Checks how EmployeeCalculation rewrites one employee's month row in place, column by column. The
 * group file, built with CalculationFixture and MonthlyFixture, gives each column a way: decree
 * constant, monthly variable, formula or table comparison. plan(group) reads those ways, and
 * calculateCreation or calculateCorrection then rewrites the row. Every test builds its own
 * TestDataFolder, so no state passes from one test to the next. The decree-constant cases show the
 * base amount at column 6 divided by the month's days and multiplied by the days worked at column
 * 191.
 */
#include "CalculationFixture.h"
#include "MonthlyFixture.h"
#include "definitions/CalculationTexts.h"
#include "payroll/EmployeeCalculation.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"
#include "support/TestRegistry.h"

#include <QtTest>

namespace {

// Builds a month row with the base amount at column 6 and the days worked at column 191, leaving
// every other column at its default.
RefListRow rowWith(qint64 base, qint64 days)
{
    RefListRow row;
    // Staff_Code 1 matches group 1, the only group these tests add, so calculation.plan(1) is the
    // plan that fits the row.
    row.Staff_Code = 1;
    row.setColumn(6, Amount::fromWhole(base));
    row.setColumn(191, Amount::fromWhole(days));
    return row;
}

} // namespace

class EmployeeCalculationTest : public QObject
{
    Q_OBJECT

private slots:
    // Creation divides base by monthDays as whole numbers before multiplying by days, while
    // correction divides exactly and keeps four decimals as ticks. The first row's corrected value
    // shows that one whole is 10,000 ticks.
    void decreeConstant_data()
    {
        QTest::addColumn<qint64>("base");
        QTest::addColumn<int>("monthDays");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("created");   // whole division at creation
        QTest::addColumn<qint64>("corrected"); // exact division, in ticks
        QTest::newRow("month of 30 days, worked 30") << qint64(1000000) << 30 << qint64(30) << qint64(999990) << qint64(1000000) * 10000;
        QTest::newRow("month of 31 days, worked 15") << qint64(1000000) << 31 << qint64(15) << qint64(483870) << qint64(4838709677);
        QTest::newRow("no days worked") << qint64(1000000) << 30 << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("rial amount beyond 32 bits") << qint64(3000000000) << 31 << qint64(31) << qint64(2999999983) << qint64(3000000000) * 10000;
    }

    void decreeConstant()
    {
        QFETCH(qint64, base);
        QFETCH(int, monthDays);
        QFETCH(qint64, days);
        QFETCH(qint64, created);
        QFETCH(qint64, corrected);
        TestDataFolder folder;
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        // Gives column 6 the decree-constant way in group 1's file. calculation.plan(1) reads this
        // setting below.
        MonthlyFixture::setGroupColumn(folder, 1, 6, CalculationTexts::WayDecreeConstant());
        EmployeeCalculation calculation(folder.context());
        const LoanRegister loans(folder.base());

        RefListRow row = rowWith(base, days);
        calculation.calculateCreation(row, calculation.plan(1), monthDays, loans);
        QCOMPARE(row.column(6), Amount::fromWhole(created));

        // baseRow holds the untouched base and days, because creation has already overwritten
        // column 6 of row.
        const RefListRow baseRow = rowWith(base, days);
        calculation.calculateCorrection(row, baseRow, calculation.plan(1), monthDays, loans);
        QCOMPARE(row.column(6), Amount::fromTicks(corrected));
        // Neither pass may report anything, the zero-days row included.
        QVERIFY(folder.messages.entries.isEmpty());
    }

    // Creation must leave two kinds of column untouched: a column whose group row is inactive, and
    // a monthly-variable column.
    void inactiveAndOtherKindsKeepTheirValue()
    {
        TestDataFolder folder;
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        // a decree constant switched off in the group, and a monthly variable
        MonthlyFixture::setGroupColumn(folder, 1, 6, CalculationTexts::WayDecreeConstant());
        // Switches column 6 off in group 1's own file after its way was set, so the way is present
        // but the column is inactive.
        Database(folder.paths().groupFile(1)).execute(QStringLiteral("UPDATE RefTitles SET Activity = 0 WHERE AutoCode = 6"));
        MonthlyFixture::setGroupColumn(folder, 1, 7, CalculationTexts::WayMonthlyVariable());
        EmployeeCalculation calculation(folder.context());
        RefListRow row = rowWith(1000000, 15);
        row.setColumn(7, Amount::fromWhole(1234));
        calculation.calculateCreation(row, calculation.plan(1), 30, LoanRegister(folder.base()));
        // Still the base of 1,000,000; if it had been calculated, it would be 15 × 33,333.
        QCOMPARE(row.column(6), Amount::fromWhole(1000000));
        QCOMPARE(row.column(7), Amount::fromWhole(1234));
    }

    // One ascending pass: a formula sees the new value of a lower column and the old value
    // of a higher one.
    void formulaReadsLowerAndHigherPositions()
    {
        TestDataFolder folder;
        CalculationFixture::openColumn(folder, 6, QStringLiteral("pay"));
        CalculationFixture::openColumn(folder, 20, QStringLiteral("extra"));
        CalculationFixture::openColumn(folder, 191, QStringLiteral("days"));
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        const int formula = CalculationFixture::addFormula(folder, QStringLiteral("sum"), QStringLiteral("pay+extra"));
        MonthlyFixture::setGroupColumn(folder, 1, 6, CalculationTexts::WayDecreeConstant());
        // Position 10 gets the formula way. The trailing arguments name the formula and leave the
        // table and key column at 0.
        MonthlyFixture::setGroupColumn(folder, 1, 10, CalculationTexts::WayFormula(), formula, 0, 0);
        MonthlyFixture::setGroupColumn(folder, 1, 20, CalculationTexts::WayDecreeConstant());
        EmployeeCalculation calculation(folder.context());
        RefListRow row = rowWith(3100000, 15);
        row.setColumn(20, Amount::fromWhole(620000));
        // Positions run 6, 10, 20 in one pass. Column 6 is already recalculated when the formula
        // at 10 reads it, while column 20 still holds the 620,000 set by hand.
        calculation.calculateCreation(row, calculation.plan(1), 31, LoanRegister(folder.base()));
        QCOMPARE(row.column(6), Amount::fromWhole(1500000));  // 15 × 100,000
        QCOMPARE(row.column(20), Amount::fromWhole(300000));  // 15 × 20,000
        // The formula adds the new 1,500,000 from column 6 to the old 620,000 from column 20, not
        // to the 300,000 that column 20 gets afterwards.
        QCOMPARE(row.column(10), Amount::fromWhole(1500000 + 620000));
    }

    // Column 8 looks up table 3 by the value of column 7, and column 7 is itself a decree constant
    // calculated earlier in the same pass.
    void tableComparisonKeyedByACalculatedColumn()
    {
        TestDataFolder folder;
        CalculationFixture::addGroup(folder, 1, QStringLiteral("staff"));
        // Table 3 maps keys 10, 20 and 30 to 100, 300 and 400.
        CalculationFixture::addLookupTable(folder, 3, QStringLiteral("scale"), {{10, 100}, {20, 300}, {30, 400}});
        // Column 8 takes no formula, table 3, and column 7 as its key.
        MonthlyFixture::setGroupColumn(folder, 1, 8, CalculationTexts::WayTableComparison(), 0, 3, 7);
        MonthlyFixture::setGroupColumn(folder, 1, 7, CalculationTexts::WayDecreeConstant());
        EmployeeCalculation calculation(folder.context());
        RefListRow row = rowWith(0, 30);
        row.setColumn(7, Amount::fromWhole(50)); // 30 × (50 \ 30) = 30 before column 8 reads it
        calculation.calculateCreation(row, calculation.plan(1), 30, LoanRegister(folder.base()));
        // Key 30, the recalculated value of column 7, selects 400.
        QCOMPARE(row.column(8), Amount::fromWhole(400));
    }

    // Asking for the plan of a group that has no group file raises StorageError.
    void missingGroupFileThrows()
    {
        TestDataFolder folder;
        EmployeeCalculation calculation(folder.context());
        QVERIFY_THROWS_EXCEPTION(StorageError, calculation.plan(42));
    }
};

DOLVIRA_TEST_CLASS(EmployeeCalculationTest)

#include "EmployeeCalculationTest.moc"
