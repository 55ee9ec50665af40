/*
 * Tests TypedNumber, which reads a number as a user types it. The digits may be ASCII, Persian or
 * Arabic-Indic, with group separators and a decimal mark. The result comes as a double, as a whole
 * number rounded half to even, as an Amount counted in ten-thousandths, and as a 32-bit rounded
 * value. Each reads row feeds one string to the three 64-bit readers, so the rows also fix how
 * those readers agree on prefixes, bad input and overflow.
 */
#include "common/TypedNumber.h"
#include "support/TestRegistry.h"

#include <QtTest>
#include <limits>

class TypedNumberTest : public QObject
{
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("rounded");
        QTest::addColumn<qlonglong>("ticks");
        const qlonglong most = std::numeric_limits<qlonglong>::max();
        const qlonglong least = std::numeric_limits<qlonglong>::min();

        // Ticks are the value times 10000, so 1380 gives 13,800,000.
        QTest::newRow("ascii") << "1380" << 1380.0 << 1380LL << 13800000LL;
        // Half to even sends 12.5 down to 12, while 13.5 goes up to 14.
        QTest::newRow("ascii decimal, half to even") << "12.5" << 12.5 << 12LL << 125000LL;
        QTest::newRow("half to even rounds up from odd") << "13.5" << 13.5 << 14LL << 135000LL;
        QTest::newRow("persian digits") << "۱۴۰۳" << 1403.0 << 1403LL << 14030000LL;
        QTest::newRow("arabic-indic digits") << "٣٢٠٠٠" << 32000.0 << 32000LL << 320000000LL;
        QTest::newRow("mixed scripts") << "۱2٣" << 123.0 << 123LL << 1230000LL;
        QTest::newRow("comma separators") << "1,500,000" << 1500000.0 << 1500000LL << 15000000000LL;
        QTest::newRow("persian separators and decimal mark")
            << "۱٬۵۰۰٬۰۰۰٫۲۵" << 1500000.25 << 1500000LL << 15000002500LL;
        QTest::newRow("persian decimal mark, ascii digits") << "2٫75" << 2.75 << 3LL << 27500LL;
        QTest::newRow("persian keyboard comma") << "۱،۵۰۰،۰۰۰" << 1500000.0 << 1500000LL << 15000000000LL;
        // Grouping by three is not checked. Separators are skipped wherever they fall among the
        // whole digits.
        QTest::newRow("ungrouped separators still join digits") << "12,34" << 1234.0 << 1234LL << 12340000LL;
        QTest::newRow("doubled separator") << "1,,500" << 1500.0 << 1500LL << 15000000LL;
        // Reading stops at the first character that cannot continue the number, and what was read
        // up to there is the result.
        QTest::newRow("trailing separator ends the number") << "1,500," << 1500.0 << 1500LL << 15000000LL;
        // A separator before any digit stops reading at once, so the result is 0, not 500.
        QTest::newRow("separator before any digit") << ",500" << 0.0 << 0LL << 0LL;
        // After the decimal mark a comma stops reading, leaving 1.5, which rounds to 2.
        QTest::newRow("no separators after the decimal mark") << "1.5,3" << 1.5 << 2LL << 15000LL;
        QTest::newRow("second decimal mark ends the number") << "1.2.3" << 1.2 << 1LL << 12000LL;
        // Half to even sends -7.5 to -8, because 8 is even.
        QTest::newRow("negative") << "-7.5" << -7.5 << -8LL << -75000LL;
        QTest::newRow("negative persian with separators") << "-۲٬۰۰۰" << -2000.0 << -2000LL << -20000000LL;
        QTest::newRow("plus sign") << "+42" << 42.0 << 42LL << 420000LL;
        QTest::newRow("sign alone") << "-" << 0.0 << 0LL << 0LL;
        QTest::newRow("leading blanks") << "  \t۱۲" << 12.0 << 12LL << 120000LL;
        // The sign must touch the digits, and a blank after it gives 0.
        QTest::newRow("blank between sign and digits") << "- 5" << 0.0 << 0LL << 0LL;
        QTest::newRow("empty") << "" << 0.0 << 0LL << 0LL;
        QTest::newRow("only blanks") << "   " << 0.0 << 0LL << 0LL;
        QTest::newRow("letters give 0") << "abc" << 0.0 << 0LL << 0LL;
        QTest::newRow("persian letters give 0") << "صد" << 0.0 << 0LL << 0LL;
        QTest::newRow("letters after the number are ignored") << "12abc" << 12.0 << 12LL << 120000LL;
        QTest::newRow("fraction without whole part") << ".5" << 0.5 << 0LL << 5000LL;
        QTest::newRow("whole part with bare mark") << "7." << 7.0 << 7LL << 70000LL;
        // a round trip through four decimals would make 3.5 of this, and then 4
        QTest::newRow("rounding reads every decimal") << "3.49999" << 3.49999 << 3LL << 35000LL;
        // 0.00015 is 1.5 ticks, which rounds half to even to 2.
        QTest::newRow("fifth decimal half to even") << "0.00015" << 0.00015 << 0LL << 2LL;
        // The tick count reaches the largest qlonglong exactly. The whole part ends in .5807,
        // which rounds up to ...478.
        QTest::newRow("largest amount, exactly")
            << "922,337,203,685,477.5807" << 922337203685477.5807 << 922337203685478LL << most;
        // Past 64 bits, rounded saturates at the signed limit, while the amount gives 0 ticks.
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << 1e20 << most << 0LL;
        QTest::newRow("beyond 64 bits, negative") << "-99999999999999999999" << -1e20 << least << 0LL;
    }
    void reads()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(qlonglong, rounded);
        QFETCH(qlonglong, ticks);
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so a value such as 1500000.25 need not
        // match to the last bit.
        QCOMPARE(TypedNumber::value(typed), value);
        QCOMPARE(qlonglong(TypedNumber::rounded(typed)), rounded);
        QCOMPARE(qlonglong(TypedNumber::amount(typed).ticks()), ticks);
    }

    void rounded32HoldsTo32Bits()
    {
        // rounded32 saturates at the int32 limits in both directions, and the maximum itself is
        // read exactly.
        QCOMPARE(TypedNumber::rounded32(QStringLiteral("۹۹۹٬۹۹۹٬۹۹۹٬۹۹۹")), std::numeric_limits<int32_t>::max());
        QCOMPARE(TypedNumber::rounded32(QStringLiteral("-3,000,000,000")), std::numeric_limits<int32_t>::min());
        QCOMPARE(TypedNumber::rounded32(QStringLiteral("2,147,483,647")), std::numeric_limits<int32_t>::max());
    }
};

DOLVIRA_TEST_CLASS(TypedNumberTest)

#include "TypedNumberTest.moc"
