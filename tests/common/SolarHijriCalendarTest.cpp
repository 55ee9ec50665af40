/*
 * Tests SolarHijriCalendar, which converts Gregorian QDates to solar year, month and day for years
 * from FirstYear to LastYear. The day-by-day walk checks fromGregorian against nextDay, which is
 * built from daysInMonth, so conversion and month lengths are checked against each other. Other
 * tests pin month lengths, the leap pattern around the rows' years, and agreement with Qt's Jalali
 * calendar where the two meet. One test checks the zero date returned outside the table.
 */
#include "common/SolarHijriCalendar.h"
#include "support/TestRegistry.h"

#include <QCalendar>
#include <QtTest>

namespace {

QString text(const Calendar::SolarDate &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.year).arg(d.month).arg(d.day);
}

// The solar day after d, counted with the calendar's own month lengths.
Calendar::SolarDate nextDay(Calendar::SolarDate d)
{
    // Which day is last in a month comes only from daysInMonth. A wrong month length therefore
    // shows up as a mismatch in the walk.
    if (d.day < SolarHijriCalendar::daysInMonth(d.year, d.month))
        return {d.year, d.month, int16_t(d.day + 1)};
    if (d.month < 12)
        return {d.year, int16_t(d.month + 1), 1};
    return {int16_t(d.year + 1), 1, 1};
}

bool same(const Calendar::SolarDate &a, const Calendar::SolarDate &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

} // namespace

class SolarHijriCalendarTest : public QObject
{
    Q_OBJECT
private slots:
    // Day by day over the whole table: no date skipped or repeated, every month as long as
    // the calendar says, and a year of 366 days exactly when it is a leap year.
    void consecutiveDaysNeverSkipOrRepeat()
    {
        const QDate first = SolarHijriCalendar::newYearDay(SolarHijriCalendar::FirstYear);
        // end is excluded, so the walk covers the first 365 days of LastYear.
        const QDate end = SolarHijriCalendar::newYearDay(SolarHijriCalendar::LastYear).addDays(365);
        QVERIFY(first.isValid());
        Calendar::SolarDate previous = SolarHijriCalendar::fromGregorian(first);
        // Only the first date is checked directly. Every later date is checked as the successor of
        // the one before it.
        QVERIFY2(same(previous, {SolarHijriCalendar::FirstYear, 1, 1}), qPrintable(text(previous)));
        for (QDate day = first.addDays(1); day < end; day = day.addDays(1)) {
            const Calendar::SolarDate current = SolarHijriCalendar::fromGregorian(day);
            const Calendar::SolarDate expected = nextDay(previous);
            // QFAIL stops at the first mismatch and prints the Gregorian day, the date produced
            // and the date before it.
            if (!same(current, expected))
                QFAIL(qPrintable(day.toString(Qt::ISODate) + u' ' + text(current) + QStringLiteral(" after ")
                                 + text(previous)));
            previous = current;
        }
    }

    void monthLengths()
    {
        // Months 1 to 6 have 31 days and 7 to 11 have 30.
        for (int month = 1; month <= 6; ++month)
            QCOMPARE(SolarHijriCalendar::daysInMonth(1403, month), 31);
        for (int month = 7; month <= 11; ++month)
            QCOMPARE(SolarHijriCalendar::daysInMonth(1403, month), 30);
        // Month 12 has 30 days in leap year 1403 and 29 in common year 1404, which ties this test
        // to the leap table.
        QCOMPARE(SolarHijriCalendar::daysInMonth(1403, 12), 30);
        QCOMPARE(SolarHijriCalendar::daysInMonth(1404, 12), 29);
        // A month past 12 gives 0.
        QCOMPARE(SolarHijriCalendar::daysInMonth(1404, 13), 0);
    }

    // Leap years come every four years, and five years apart before a break of the table.
    void leapYearsAroundBreaks_data()
    {
        QTest::addColumn<int>("leap");
        QTest::addColumn<int>("nextLeap");
        QTest::newRow("before 1210") << 1205 << 1210;
        QTest::newRow("after 1210") << 1210 << 1214;
        QTest::newRow("before 1635") << 1630 << 1635;
        QTest::newRow("after 1635") << 1635 << 1639;
        QTest::newRow("before 2060") << 2055 << 2060;
        QTest::newRow("after 2060") << 2060 << 2064;
        // 1403 to 1408 is a five-year step away from any break, so five-year gaps also occur
        // inside the cycle.
        QTest::newRow("five-year step of the cycle") << 1403 << 1408;
        QTest::newRow("four-year step to 1436") << 1432 << 1436;
        QTest::newRow("five-year step after 1436") << 1436 << 1441;
    }
    void leapYearsAroundBreaks()
    {
        QFETCH(int, leap);
        QFETCH(int, nextLeap);
        QVERIFY(SolarHijriCalendar::isLeapYear(leap));
        // Every year strictly between the two leaps must be common, and a failure prints that
        // year.
        for (int year = leap + 1; year < nextLeap; ++year)
            QVERIFY2(!SolarHijriCalendar::isLeapYear(year), qPrintable(QString::number(year)));
        QVERIFY(SolarHijriCalendar::isLeapYear(nextLeap));
    }

    // From 1277 to 1436 the arithmetic cycle and the astronomical years agree, so Qt's
    // arithmetic Jalali calendar is an independent check there.
    void agreesWithArithmeticCycleWhereTheyMeet()
    {
        const QCalendar arithmetic(QCalendar::System::Jalali);
        // The bounds are the Gregorian days of the span named above, with the end excluded.
        for (QDate day(1898, 3, 21); day < QDate(2058, 3, 20); day = day.addDays(1)) {
            const Calendar::SolarDate ours = SolarHijriCalendar::fromGregorian(day);
            const QCalendar::YearMonthDay theirs = arithmetic.partsFromDate(day);
            // The fields are compared one by one because SolarDate and QCalendar::YearMonthDay are
            // different types.
            if (ours.year != theirs.year || ours.month != theirs.month || ours.day != theirs.day)
                QFAIL(qPrintable(day.toString(Qt::ISODate) + u' ' + text(ours)));
        }
    }

    void outsideTheTableIsTheZeroDate()
    {
        // Dates far outside the table, and an invalid QDate, all give a default-constructed
        // SolarDate.
        QVERIFY(same(SolarHijriCalendar::fromGregorian(QDate(4000, 1, 1)), {}));
        QVERIFY(same(SolarHijriCalendar::fromGregorian(QDate(500, 1, 1)), {}));
        QVERIFY(same(SolarHijriCalendar::fromGregorian(QDate()), {}));
        const QDate lastNewYear = SolarHijriCalendar::newYearDay(SolarHijriCalendar::LastYear);
        QCOMPARE(SolarHijriCalendar::fromGregorian(lastNewYear.addDays(200)).year, SolarHijriCalendar::LastYear);
        // 366 days after LastYear's new year is day 367, past the table even if LastYear is leap.
        QVERIFY(same(SolarHijriCalendar::fromGregorian(lastNewYear.addDays(366)), {}));
        // newYearDay past LastYear gives an invalid QDate.
        QVERIFY(!SolarHijriCalendar::newYearDay(SolarHijriCalendar::LastYear + 1).isValid());
    }
};

DOLVIRA_TEST_CLASS(SolarHijriCalendarTest)

#include "SolarHijriCalendarTest.moc"
