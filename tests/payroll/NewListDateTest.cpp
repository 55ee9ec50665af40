/*
 * Checks NewListDate, which proposes the year, month and day of a new monthly list from the last
 * list (if any) and today's year and month. It also puts right what is typed into the year, month
 * and day boxes, measured against a floor that follows the last list. Data-driven slots feed rows
 * of inputs and expected texts through QFETCH. One slot covers the first list, where no list
 * exists yet and today's month is taken as well. The last slot checks month lengths and where a
 * month's list file lives.
 */
#include "common/Calendar.h"
#include "payroll/MonthDays.h"
#include "payroll/MonthFile.h"
#include "payroll/NewListDate.h"
#include "storage/DataPaths.h"
#include "support/TestRegistry.h"

#include <QtTest>

class NewListDateTest : public QObject
{
    Q_OBJECT

private slots:
    void proposal_data()
    {
        QTest::addColumn<int>("lastYear"); // 0: no list yet
        QTest::addColumn<int>("lastMonth");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        // With no last list the proposal follows today's 1380/12 set in proposal(), so it wraps to
        // month 1 of 1381.
        QTest::newRow("no list, today 1380/12: the next year") << 0 << 0 << "1381" << "1";
        QTest::newRow("after the last list") << 1380 << 5 << "1380" << "6";
        // Month 12 wraps to month 1 of the next year, as a proposal from today's Esfand does.
        QTest::newRow("last list of Esfand") << 1380 << 12 << "1381" << "1";
    }

    void proposal()
    {
        QFETCH(int, lastYear);
        QFETCH(int, lastMonth);
        QFETCH(QString, year);
        QFETCH(QString, month);
        // A zero lastYear means no list; otherwise the last list is built from the row's year and
        // month.
        const std::optional<ListEntry> last = lastYear ? std::optional<ListEntry>(ListEntry{1, lastYear, lastMonth, 30}) : std::nullopt;
        // Today is fixed at 1380/12 for every row, so only the first row depends on it.
        const NewListDate date(last, 1380, 12);
        QCOMPARE(date.proposedYear(), year);
        QCOMPARE(date.proposedMonth(), month);
        // The proposed day does not vary by row: every row expects 30.
        QCOMPARE(date.proposedDay(), QStringLiteral("30"));
    }

    void fieldChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // last list 1380/5: the minimum is 1380/6
        QTest::newRow("year below the minimum") << "year" << "1379" << "1380";
        QTest::newRow("year letters") << "year" << "abc" << "1380";
        QTest::newRow("later year kept") << "year" << "1381" << "1381";
        // The month check takes no year, so the floor of 6 applies even when a later year is
        // meant.
        QTest::newRow("month below the minimum of a later year") << "month" << "3" << "6";
        // 5.6 rounds to 6, which reaches the floor, so the box keeps the text as typed rather than
        // rewriting it.
        QTest::newRow("month rounded before the check") << "month" << "5.6" << "5.6";
        // 5.4 rounds to 5, under the floor of 6, so the box is given the floor.
        QTest::newRow("month rounds to below the minimum") << "month" << "5.4" << "6";
        QTest::newRow("month above 12") << "month" << "13" << "12";
        QTest::newRow("month letters") << "month" << "abc" << "6";
        // A month in Persian digits passes the check and is left as typed.
        QTest::newRow("month in Persian digits") << "month" << "۹" << "۹";
        QTest::newRow("day above 30") << "day" << "45" << "30";
        // The day is held to 1..30; zero and letters fall back to 1, not to anything from the last
        // list.
        QTest::newRow("day 0") << "day" << "0" << "1";
        QTest::newRow("day letters") << "day" << "abc" << "1";
        QTest::newRow("day kept") << "day" << "17" << "17";
        // The name index is one less than the month: index 1 is month 2, raised to the floor 6,
        // while index 8 is month 9 and kept.
        QTest::newRow("month name before the minimum") << "name" << "1" << "6";  // Ordibehesht
        QTest::newRow("month name after it") << "name" << "8" << "9";           // Azar
    }

    void fieldChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The year floor comes out as 1380, from the last list, not from today's 1401.
        const NewListDate date(ListEntry{1, 1380, 5, 30}, 1401, 1);
        QString result;
        if (box == "year")
            result = date.checkYear(typed);
        else if (box == "month")
            result = date.checkMonth(typed);
        else if (box == "day")
            result = NewListDate::checkDay(typed);
        else
            result = date.chooseMonthName(typed.toInt());
        QCOMPARE(result, kept);
    }

    // Before the first list, today's month may be paid as well; the proposal stays the month after.
    void firstListMayBeThisMonth_data()
    {
        QTest::addColumn<int>("todayMonth"); // of 1380
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("monthBox"); // the month box after its check
        QTest::addColumn<bool>("taken");
        // With no list, today's month 9 is the floor: 9 and the proposal 10 are taken, while 8 is
        // raised to 9 in the box and refused as typed.
        QTest::newRow("Azar: Azar itself") << 9 << "1380" << "9" << "9" << true;
        QTest::newRow("Azar: the proposal") << 9 << "1380" << "10" << "10" << true;
        QTest::newRow("Azar: the month before") << 9 << "1380" << "8" << "9" << false;
        // 11 is above the floor, so the box keeps it, yet 1379/11 is refused for its earlier year.
        QTest::newRow("Azar: the year before") << 9 << "1379" << "11" << "11" << false;
        // The month check ignores the year, so 3 becomes 9 even for 1381; the typed date is still
        // refused.
        QTest::newRow("Azar: below the floor a later year") << 9 << "1381" << "3" << "9" << false;
        QTest::newRow("Esfand: Esfand itself") << 12 << "1380" << "12" << "12" << true;
        QTest::newRow("Esfand: next Farvardin, the proposal") << 12 << "1381" << "1" << "1" << true;
        // With today in Esfand the month box keeps 3, but 1380/3 is refused as earlier than
        // today's month.
        QTest::newRow("Esfand: an earlier month this year") << 12 << "1380" << "3" << "3" << false;
        QTest::newRow("Farvardin: Farvardin itself") << 1 << "1380" << "1" << "1" << true;
    }

    void firstListMayBeThisMonth()
    {
        QFETCH(int, todayMonth);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, monthBox);
        QFETCH(bool, taken);
        const NewListDate date(std::nullopt, 1380, todayMonth);
        QCOMPARE(date.proposedYear(), todayMonth == 12 ? QStringLiteral("1381") : QStringLiteral("1380"));
        // todayMonth % 12 + 1 is the month after today, wrapping 12 to 1; the year check above
        // moves to 1381 in that case.
        QCOMPARE(date.proposedMonth(), QString::number(todayMonth % 12 + 1));
        QCOMPARE(date.checkMonth(month), monthBox);
        // refusalOfTyped judges the raw texts; no value means the date is taken.
        const std::optional<QString> typed = date.refusalOfTyped(year, month, QStringLiteral("30"));
        QCOMPARE(!typed.has_value(), taken);
        // the window's path: the boxes put right, then the date refused or taken as the command's
        const QString checkedMonth = date.checkMonth(month);
        const QString checkedYear = date.checkYear(year);
        const bool windowTakes = !date.refusal(checkedYear.toInt(), checkedMonth.toInt()).has_value();
        if (checkedYear == year && checkedMonth == month)
            QCOMPARE(windowTakes, taken);
        // A refusal names today's month and year, for example Azar 1380 when todayMonth is 9.
        if (!taken && typed)
            QVERIFY2(typed->contains(QStringLiteral("%1 سال 1380").arg(Calendar::MonthName(todayMonth))), qPrintable(*typed));
    }

    void monthDaysAndFile()
    {
        // The calendar's first six months have 31 days and the later ones fewer; this is checked
        // at the 6/7 boundary.
        QCOMPARE(MonthDays::of(6), int16_t(31));
        QCOMPARE(MonthDays::of(7), int16_t(30));
        const DataPaths paths(QStringLiteral("/dolvira"));
        // A list's file is named year_month under DATA/LISTS below the data root.
        QCOMPARE(MonthFile::path(paths, ListEntry{1, 1381, 1, 30}), QStringLiteral("/dolvira/DATA/LISTS/1381_1.MDB"));
    }
};

DOLVIRA_TEST_CLASS(NewListDateTest)

#include "NewListDateTest.moc"
