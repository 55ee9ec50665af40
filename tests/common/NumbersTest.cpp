/*
 * Checks number text and key filtering: FormatAmount rounds to whole units for display,
 * GroupedAmount keeps the exact fraction for edit boxes and must read back through TypedNumber to
 * the same ticks, and IsNumericKey decides which key codes a numeric box accepts.
 */
#include "common/Numbers.h"
#include "common/TypedNumber.h"
#include "support/TestRegistry.h"

#include <QtTest>

class NumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void formatAmount_data()
    {
        QTest::addColumn<qlonglong>("ticks");
        QTest::addColumn<QString>("expected");
        // Zero, and anything that rounds to zero, shows as empty text; 25000 ticks is 2.5 and
        // rounds up to 3, while 0.4 rounds to nothing.
        QTest::newRow("zero is empty") << 0LL << "";
        QTest::newRow("999") << 9990000LL << "999";
        QTest::newRow("one thousand") << 10000000LL << "1,000";
        QTest::newRow("grouped") << 12345670000LL << "1,234,567";
        QTest::newRow("rounds up half") << 25000LL << "3";
        QTest::newRow("rounds to zero is empty") << 4000LL << "";
        QTest::newRow("negative") << -12345670000LL << "-1,234,567";
        // The largest tick count is 922337203685477.5807, which rounds up to ...478.
        QTest::newRow("largest") << std::numeric_limits<qlonglong>::max() << "922,337,203,685,478";
    }
    void formatAmount()
    {
        QFETCH(qlonglong, ticks);
        QFETCH(QString, expected);
        QCOMPARE(Numbers::FormatAmount(Amount::fromTicks(ticks)), expected);
    }

    // What an edited box shows: exact, grouped, and read back to the same amount.
    void groupedAmount_data()
    {
        QTest::addColumn<qlonglong>("ticks");
        QTest::addColumn<QString>("expected");
        // Unlike FormatAmount, zero shows as 0 and fractions stay with trailing zeros dropped:
        // 12345675000 ticks is 1,234,567.5.
        QTest::newRow("zero shows") << 0LL << "0";
        QTest::newRow("three digits") << 9990000LL << "999";
        QTest::newRow("four digits") << 10000000LL << "1,000";
        QTest::newRow("twelve digits") << 9999999999990000LL << "999,999,999,999";
        QTest::newRow("fraction kept") << 12345675000LL << "1,234,567.5";
        QTest::newRow("small fraction") << 1LL << "0.0001";
        QTest::newRow("negative") << -1234567890000LL << "-123,456,789";
        // A negative three-digit amount gets no comma after the sign.
        QTest::newRow("negative three digits") << -1230000LL << "-123";
    }
    void groupedAmount()
    {
        QFETCH(qlonglong, ticks);
        QFETCH(QString, expected);
        const QString shown = Numbers::GroupedAmount(Amount::fromTicks(ticks));
        QCOMPARE(shown, expected);
        QCOMPARE(TypedNumber::amount(shown).ticks(), ticks);
    }

    void numberText()
    {
        QCOMPARE(Numbers::NumberText(7), QStringLiteral("7"));
        QCOMPARE(Numbers::NumberText(1380), QStringLiteral("1380"));
        // Zero prints as 0 here, unlike FormatAmount.
        QCOMPARE(Numbers::NumberText(0), QStringLiteral("0"));
    }

    void stripCommas()
    {
        QCOMPARE(Numbers::StripCommas(QStringLiteral("1,234,567")), QStringLiteral("1234567"));
        QCOMPARE(Numbers::StripCommas(QString()), QString());
    }

    void isNumericKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        // Backspace and Enter pass so editing and confirming still work; ASCII, Persian and
        // Arabic-Indic digits pass, while the point, blank, letters and the Persian decimal mark
        // are refused.
        QTest::newRow("backspace") << 8 << true;
        QTest::newRow("enter") << 13 << true;
        QTest::newRow("zero") << int('0') << true;
        QTest::newRow("nine") << int('9') << true;
        QTest::newRow("point") << int('.') << false;
        QTest::newRow("letter") << int('a') << false;
        QTest::newRow("blank") << 32 << false;
        QTest::newRow("persian digit") << 0x06F1 << true;
        QTest::newRow("arabic-indic digit") << 0x0669 << true;
        QTest::newRow("persian decimal mark") << 0x066B << false;
        QTest::newRow("persian letter") << 0x0628 << false;
    }
    void isNumericKey()
    {
        QFETCH(int, code);
        QFETCH(bool, accepted);
        QCOMPARE(Numbers::IsNumericKey(uint16_t(code)), accepted);
    }
};

DOLVIRA_TEST_CLASS(NumbersTest)

#include "NumbersTest.moc"
