/*
 * Checks Amount, a fixed-point value counted in ticks of one ten-thousandth (12 is 120000 ticks):
 * parsing, rounding to whole units, conversion from double and to text, and overflow on addition
 * and subtraction. A conversion or sum that cannot be represented gives an empty optional instead
 * of a wrapped value.
 */
#include "common/Amount.h"
#include "support/TestRegistry.h"

#include <QtTest>

class AmountTest : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qlonglong>("ticks");
        QTest::newRow("whole") << "12" << true << 120000LL;
        QTest::newRow("decimals") << "-3.5" << true << -35000LL;
        // 0.00005 is half a tick and rounds to the even 0; 0.00015 is 1.5 ticks and rounds to 2;
        // 0.000051 is above half and gives 1.
        QTest::newRow("fifth decimal half to even down") << "0.00005" << true << 0LL;
        QTest::newRow("fifth decimal half to even up") << "0.00015" << true << 2LL;
        QTest::newRow("fifth decimal above half") << "0.000051" << true << 1LL;
        QTest::newRow("letters") << "12a" << false << 0LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("too large") << "99999999999999999" << false << 0LL;
        // The largest qlonglong read with four decimals is the biggest amount accepted; 17 whole
        // digits exceed it.
        QTest::newRow("largest") << "922337203685477.5807" << true << std::numeric_limits<qlonglong>::max();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qlonglong, ticks);
        const auto amount = Amount::parse(text);
        QCOMPARE(amount.has_value(), valid);
        if (valid)
            QCOMPARE(amount->ticks(), ticks);
    }

    void rounding_data()
    {
        QTest::addColumn<qlonglong>("ticks");
        QTest::addColumn<qlonglong>("halfEven");
        QTest::addColumn<qlonglong>("halfAway");
        // Half to even sends 2.5 to 2 and 3.5 to 4, half away sends 2.5 to 3 and -2.5 to -3; only
        // exact halves tell the two apart.
        QTest::newRow("2.5") << 25000LL << 2LL << 3LL;
        QTest::newRow("3.5") << 35000LL << 4LL << 4LL;
        QTest::newRow("-2.5") << -25000LL << -2LL << -3LL;
        QTest::newRow("2.4999") << 24999LL << 2LL << 2LL;
        QTest::newRow("-0.6") << -6000LL << -1LL << -1LL;
    }
    void rounding()
    {
        QFETCH(qlonglong, ticks);
        QFETCH(qlonglong, halfEven);
        QFETCH(qlonglong, halfAway);
        QCOMPARE(Amount::fromTicks(ticks).roundedHalfEven(), halfEven);
        QCOMPARE(Amount::fromTicks(ticks).roundedHalfAway(), halfAway);
    }

    void doublesAndText()
    {
        QCOMPARE(Amount::fromDouble(0.1)->ticks(), 1000LL);
        // 1.23456 has five decimals and rounds to 12346 ticks.
        QCOMPARE(Amount::fromDouble(1.23456)->ticks(), 12346LL);
        QVERIFY(!Amount::fromDouble(1e300).has_value());
        QVERIFY(!Amount::fromDouble(std::nan("")).has_value());
        QCOMPARE(Amount::fromTicks(-35000).toString(), QStringLiteral("-3.5"));
        QCOMPARE(Amount::fromTicks(1).toString(), QStringLiteral("0.0001"));
        // The smallest value prints its full magnitude, one tick beyond the largest positive.
        QCOMPARE(Amount::fromTicks(std::numeric_limits<qlonglong>::min()).toString(), QStringLiteral("-922337203685477.5808"));
    }

    void overflowIsReported()
    {
        const Amount big = Amount::fromTicks(std::numeric_limits<qlonglong>::max());
        QVERIFY(!big.plus(Amount::fromTicks(1)).has_value());
        QVERIFY(!Amount::fromTicks(std::numeric_limits<qlonglong>::min()).minus(Amount::fromTicks(1)).has_value());
        QCOMPARE(big.minus(Amount::fromTicks(1))->ticks(), std::numeric_limits<qlonglong>::max() - 1);
    }
};

DOLVIRA_TEST_CLASS(AmountTest)

#include "AmountTest.moc"
