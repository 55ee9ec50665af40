/*
 * Checks LoanRegister, which reads the grants (loans and savings) from the base database and
 * applies them to one employee's month row. setInstalments writes each grant's share into its
 * deduction column. deriveRemainders computes the remainder for each grant slot from that column's
 * value. post and reverse move the column's value into or out of the register, and saveChanged
 * writes the register back. A loan shrinks by the deduction and stops at zero, while savings grow
 * by it.
 */
#include "MonthlyFixture.h"
#include "loans/LoanRegister.h"
#include "loans/LoanTexts.h"
#include "storage/RefListRow.h"
#include "support/TestRegistry.h"

#include <QtTest>

// Lets QTest data columns and QFETCH carry an optional share; the empty value is the grant without
// a share.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// The deduction column of grant 5 in every test here.
constexpr int Column = 120;

// An employee's month row holding grant 5 in slot 0.
RefListRow rowHolding(int grant = 5)
{
    RefListRow row;
    // HandyCode 1 matches the second argument, 1, that each test passes to
    // MonthlyFixture::addGrant. Slot 0 of grants pairs with slot 0 of remainders.
    row.HandyCode = 1;
    row.Staff_Code = 3;
    row.grants[0] = grant;
    return row;
}

} // namespace

class LoanSettlementTest : public QObject
{
    Q_OBJECT

private slots:
    void instalments_data()
    {
        QTest::addColumn<bool>("loan");
        QTest::addColumn<std::optional<qint64>>("share");
        QTest::addColumn<qint64>("remained");
        QTest::addColumn<qint64>("deduction");
        QTest::addColumn<qint64>("remainder");
        QTest::newRow("loan") << true << std::optional<qint64>(1000000) << qint64(2500000) << qint64(1000000) << qint64(1500000);
        // A share of 1,000 on a loan with 300 left deducts only 300, leaving 0.
        QTest::newRow("last instalment cut") << true << std::optional<qint64>(1000) << qint64(300) << qint64(300) << qint64(0);
        // Nothing is left on the loan, so there is no deduction even though the share is 1,000.
        QTest::newRow("repaid loan") << true << std::optional<qint64>(1000) << qint64(0) << qint64(0) << qint64(0);
        // For savings the deduction adds to the balance: 4,000 + 500 = 4,500.
        QTest::newRow("savings") << false << std::optional<qint64>(500) << qint64(4000) << qint64(500) << qint64(4500);
        // No share is set, so nothing is deducted and the balance stays at 4,000.
        QTest::newRow("empty share") << true << std::optional<qint64>() << qint64(4000) << qint64(0) << qint64(4000);
        QTest::newRow("rial amounts beyond 32 bits") << true << std::optional<qint64>(3000000000) << qint64(9000000000)
                                                     << qint64(3000000000) << qint64(6000000000);
    }

    // Runs setInstalments and then deriveRemainders in Creation form on the same row. The second
    // pass must give the same column and remainder, so deriving again from an unchanged column
    // changes nothing.
    void instalments()
    {
        QFETCH(bool, loan);
        QFETCH(std::optional<qint64>, share);
        QFETCH(qint64, remained);
        QFETCH(qint64, deduction);
        QFETCH(qint64, remainder);
        TestDataFolder folder;
        MonthlyFixture::addGrant(folder, 5, 1, 1, Column, loan, share, remained);
        const LoanRegister loans(folder.base());
        RefListRow row = rowHolding();
        loans.setInstalments(row, folder.messages);
        QCOMPARE(row.column(Column), Amount::fromWhole(deduction));
        QCOMPARE(row.remainders[0], Amount::fromWhole(remainder));
        // derived again from an unchanged column, the row stays as it is
        loans.deriveRemainders(row, LoanRegister::Form::Creation, folder.messages);
        QCOMPARE(row.column(Column), Amount::fromWhole(deduction));
        QCOMPARE(row.remainders[0], Amount::fromWhole(remainder));
        // Neither call reports anything for a grant that exists and has a column.
        QVERIFY(folder.messages.entries.isEmpty());
    }

    // The deduction column is calculated (a formula gives 800): the remainder follows it, and so
    // does the posting.
    void remainderFollowsTheCalculatedColumn()
    {
        TestDataFolder folder;
        // A loan grant with a share of 1,000 and 5,000 outstanding.
        MonthlyFixture::addGrant(folder, 5, 1, 1, Column, true, 1000, 5000);
        LoanRegister loans(folder.base());
        RefListRow row = rowHolding();
        loans.setInstalments(row, folder.messages);
        // Overwrites the 1,000 instalment, as a later calculated column would.
        row.setColumn(Column, Amount::fromWhole(800));
        loans.deriveRemainders(row, LoanRegister::Form::Creation, folder.messages);
        // 5,000 − 800 = 4,200, so the remainder comes from the column and not from the share.
        QCOMPARE(row.remainders[0], Amount::fromWhole(4200));
        loans.post(row);
        // post reads the same column, so the register drops to 4,200 as well.
        QCOMPARE(loans.remained(5), Amount::fromWhole(4200));
    }

    // Correction form keeps a negative deduction and lets it raise the loan remainder; Creation
    // form clamps the column to 0.
    void correctionKeepsNegativeValues()
    {
        TestDataFolder folder;
        MonthlyFixture::addGrant(folder, 5, 1, 1, Column, true, 1000, 5000);
        const LoanRegister loans(folder.base());
        RefListRow row = rowHolding();
        row.setColumn(Column, Amount::fromWhole(-200));
        loans.deriveRemainders(row, LoanRegister::Form::Correction, folder.messages);
        QCOMPARE(row.column(Column), Amount::fromWhole(-200));
        // 5,000 − (−200) = 5,200.
        QCOMPARE(row.remainders[0], Amount::fromWhole(5200));
        loans.deriveRemainders(row, LoanRegister::Form::Creation, folder.messages);
        QCOMPARE(row.column(Column), Amount::fromWhole(0));
    }

    void postingAndReversal_data()
    {
        QTest::addColumn<bool>("loan");
        QTest::addColumn<qint64>("remained");
        QTest::addColumn<qint64>("deduction");
        QTest::addColumn<qint64>("posted");
        QTest::addColumn<qint64>("reversed"); // the posted value reversed
        QTest::newRow("loan") << true << qint64(2500000) << qint64(1000000) << qint64(1500000) << qint64(2500000);
        QTest::newRow("savings") << false << qint64(4000) << qint64(500) << qint64(4500) << qint64(4000);
        // Posting 1,000 against 300 stops the register at 0, but the reversal adds the full 1,000
        // back onto that 0.
        QTest::newRow("posting stops at zero, reversal does not") << true << qint64(300) << qint64(1000) << qint64(0) << qint64(1000);
    }

    void postingAndReversal()
    {
        QFETCH(bool, loan);
        QFETCH(qint64, remained);
        QFETCH(qint64, deduction);
        QFETCH(qint64, posted);
        QFETCH(qint64, reversed);
        TestDataFolder folder;
        // The share of 1 plays no part, because the deduction is put straight into the column
        // below.
        MonthlyFixture::addGrant(folder, 5, 1, 1, Column, loan, 1, remained);
        RefListRow row = rowHolding();
        row.setColumn(Column, Amount::fromWhole(deduction));
        LoanRegister loans(folder.base());
        // post changes the register in memory, and saveChanged writes it to the base so that
        // MonthlyFixture::remained reads the new value.
        loans.post(row);
        loans.saveChanged(folder.base());
        QCOMPARE(MonthlyFixture::remained(folder, 5), posted);
        // The reversal uses a second register read from the saved base, so it starts from the
        // posted value on disk.
        LoanRegister again(folder.base());
        again.reverse(row);
        again.saveChanged(folder.base());
        QCOMPARE(MonthlyFixture::remained(folder, 5), reversed);
    }

    // The row names grant 6, which is not registered. setInstalments and deriveRemainders each
    // report one LoanError, and the remainder stays at its default.
    void missingGrant()
    {
        TestDataFolder folder;
        MonthlyFixture::addGrant(folder, 5, 1, 1, Column, true, 1000, 5000);
        LoanRegister loans(folder.base());
        RefListRow row = rowHolding(6);
        loans.setInstalments(row, folder.messages);
        loans.deriveRemainders(row, LoanRegister::Form::Creation, folder.messages);
        QCOMPARE(folder.messages.texts(), QStringList(2, LoanTexts::LoanError()));
        QCOMPARE(row.remainders[0], Amount());
        // posting and reversal pass over it without a word
        loans.post(row);
        loans.reverse(row);
        QCOMPARE(folder.messages.entries.size(), 2);
    }

    // A grant whose type never got a column writes no column: position 0 would be the group code.
    void grantWithoutColumnLeavesTheRowAlone()
    {
        TestDataFolder folder;
        // The grant's type is given column 0.
        MonthlyFixture::addGrant(folder, 5, 1, 1, 0, true, 1000, 5000);
        const LoanRegister loans(folder.base());
        RefListRow row = rowHolding();
        // A full copy of the row, compared with Staff_Code and the columns after both calls.
        const RefListRow before = row;
        loans.setInstalments(row, folder.messages);
        loans.deriveRemainders(row, LoanRegister::Form::Creation, folder.messages);
        QCOMPARE(row.Staff_Code, before.Staff_Code);
        // No column changed at all, so position 0, which holds the group code, was not written
        // either.
        QVERIFY(row.columns == before.columns);
        QCOMPARE(row.remainders[0], Amount::fromWhole(5000)); // nothing was deducted
    }
};

DOLVIRA_TEST_CLASS(LoanSettlementTest)

#include "LoanSettlementTest.moc"
