/*
 * Checks the solar calendar helpers: conversion of a fixed Gregorian day to its solar date, the
 * blank-led text form of dates, splitting and normalizing typed dates, day counts between dates,
 * and month names. Every date is a fixed QDate or string, so results do not depend on the day the
 * test runs.
 */
#include "common/Calendar.h"
#include "support/TestRegistry.h"

#include <QtTest>

class CalendarTest : public QObject
{
    Q_OBJECT
private slots:
    void computeToday_data()
    {
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<QString>("expected");
        QTest::newRow("25 Apr 2022") << QDate(2022, 4, 25) << " 1401/02/05";
        QTest::newRow("21 Mar 2022 new year") << QDate(2022, 3, 21) << " 1401/01/01";
        QTest::newRow("20 Mar 2022 last day") << QDate(2022, 3, 20) << " 1400/12/29";
        QTest::newRow("20 Mar 2024 new year") << QDate(2024, 3, 20) << " 1403/01/01";
        QTest::newRow("19 Mar 2024") << QDate(2024, 3, 19) << " 1402/12/29";
        QTest::newRow("1 Jan 2025") << QDate(2025, 1, 1) << " 1403/10/12";
        QTest::newRow("29 Feb 2024") << QDate(2024, 2, 29) << " 1402/12/10";
        QTest::newRow("1 Mar 2024") << QDate(2024, 3, 1) << " 1402/12/11";
        // Leap years such as 1403 end on day 30 of month 12, so 20 March that year is still the
        // old year; 1408 instead starts on 20 March.
        QTest::newRow("20 Mar 2025 leap 1403 ends on 30") << QDate(2025, 3, 20) << " 1403/12/30";
        QTest::newRow("20 Mar 2029 new year") << QDate(2029, 3, 20) << " 1408/01/01";
        QTest::newRow("20 Mar 2058 leap 1436 ends on 30") << QDate(2058, 3, 20) << " 1436/12/30";
        QTest::newRow("21 Mar 2058 new year") << QDate(2058, 3, 21) << " 1437/01/01";
        QTest::newRow("20 Mar 2091 leap 1469 ends on 30") << QDate(2091, 3, 20) << " 1469/12/30";
        QTest::newRow("20 Mar 2124 leap 1502 ends on 30") << QDate(2124, 3, 20) << " 1502/12/30";
        QTest::newRow("first of Mehr") << QDate(2022, 9, 23) << " 1401/07/01";
        QTest::newRow("31 Shahrivar") << QDate(2022, 9, 22) << " 1401/06/31";
    }
    void computeToday()
    {
        QFETCH(QDate, gregorian);
        QFETCH(QString, expected);
        const Calendar::SolarDate today = Calendar::ComputeToday(gregorian);
        const QString text = Calendar::FormatSolarDate(today.year, today.month, today.day);
        QCOMPARE(text, expected);
        // The text is a leading blank, a four-digit year and two-digit month and day, 11
        // characters, and the returned fields must agree with it.
        QCOMPARE(text.size(), 11);
        QCOMPARE(QString::number(today.year), expected.mid(1, 4));
        QCOMPARE(int(today.month), expected.mid(6, 2).toInt());
        QCOMPARE(int(today.day), expected.mid(9, 2).toInt());
    }

    void twentiethOfMarchIsNeverDayZero()
    {
        for (int year = 2020; year <= 2060; ++year) {
            const Calendar::SolarDate d = Calendar::SolarFromGregorian(QDate(year, 3, 20));
            QVERIFY2(d.day >= 1 && d.month >= 1, qPrintable(QString::number(year)));
            // 20 March is either the first day of the year or day 29 or 30 of month 12, depending
            // on where the new year falls.
            QVERIFY(d.month == 1 ? d.day == 1 : (d.month == 12 && d.day >= 29));
        }
    }

    void formatSolarDate_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leading blank") << 1380 << 12 << 28 << " 1380/12/28";
        QTest::newRow("pads month and day") << 1401 << 2 << 5 << " 1401/02/05";
        // The year is not padded: a zero year prints as one digit.
        QTest::newRow("zeros") << 0 << 0 << 0 << " 0/00/00";
        // Day 123 is cut to its last two digits, 23.
        QTest::newRow("three-digit day keeps last two") << 1400 << 1 << 123 << " 1400/01/23";
    }
    void formatSolarDate()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(QString, expected);
        QCOMPARE(Calendar::FormatSolarDate(int16_t(y), int16_t(m), int16_t(d)), expected);
    }

    void splitDate()
    {
        const Calendar::DateParts a = Calendar::SplitDate(QStringLiteral("1380/1/5"));
        QCOMPARE(a.year, QStringLiteral("1380"));
        QCOMPARE(a.month, QStringLiteral("1"));
        QCOMPARE(a.day, QStringLiteral("5"));
        const Calendar::DateParts b = Calendar::SplitDate(QStringLiteral("1380-12"));
        QCOMPARE(b.month, QStringLiteral("12"));
        QVERIFY(b.day.isEmpty());
        const Calendar::DateParts c = Calendar::SplitDate(QStringLiteral("1/2/3/4"));
        // At most three parts are taken; the rest, separators included, stays in the day.
        QCOMPARE(c.day, QStringLiteral("3/4"));
    }

    void normalizeDate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Expected results equal the formatted date cut to its last ten characters: a four-digit
        // year drops the leading blank, while the shorter zero year keeps it.
        QTest::newRow("slashes") << "1380/1/5" << "1380/01/05";
        QTest::newRow("dashes") << "1380-12-9" << "1380/12/09";
        QTest::newRow("formatted") << " 1380/12/28" << "1380/12/28";
        QTest::newRow("empty") << "" << " 0/00/00";
        QTest::newRow("letters count as zero") << "abc/x/7" << " 0/00/07";
        // 1.6 rounds to month 2; letters and an unreadable huge year become 0.
        QTest::newRow("fraction rounds") << "1380/1.6/2" << "1380/02/02";
        QTest::newRow("huge year does not crash") << "99999999999/1/1" << " 0/01/01";
        QTest::newRow("persian digits") << "۱۴۰۳/۰۱/۰۵" << "1403/01/05";
        QTest::newRow("arabic-indic digits, dashes") << "١٣٨٠-١٢-٩" << "1380/12/09";
    }
    void normalizeDate()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(Calendar::NormalizeDate(input), expected);
    }

    void shortDate()
    {
        QCOMPARE(Calendar::ShortDate(QStringLiteral("1359/7/3")), QStringLiteral("59/07/03"));
        QCOMPARE(Calendar::ShortDate(QStringLiteral("1400/12/29")), QStringLiteral("00/12/29"));
        QCOMPARE(Calendar::ShortDate(QStringLiteral("۱۳۵۹/۷/۳")), QStringLiteral("59/07/03"));
    }

    void daysBetween_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<int>("days");
        // Years count as 366 days, so ten years give 3660 and 1380/01/02 to 1381/01/01 gives 366 -
        // 1 = 365.
        QTest::newRow("one year of service") << "1381/01/01" << "1380/01/02" << 365;
        QTest::newRow("same day") << "1401/02/05" << "1401/02/05" << 0;
        QTest::newRow("across Mehr") << "1401/07/01" << "1401/06/31" << 1;
        QTest::newRow("366-day years") << "1410/01/01" << "1400/01/01" << 3660;
        QTest::newRow("empty earlier is a century") << " 1401/01/01" << "" << 36600 + 1 + 31;
        // From 1360/1/1 to 1401/02/05: 41 years of 366 days, then 31 days for month 1 and 4 more,
        // 35.
        QTest::newRow("blank-led today") << " 1401/02/05" << "1360/1/1" << 41 * 366 + 35;
        QTest::newRow("persian-digit earlier date") << "1381/01/01" << "۱۳۸۰/۰۱/۰۲" << 365;
    }
    void daysBetween()
    {
        QFETCH(QString, later);
        QFETCH(QString, earlier);
        QFETCH(int, days);
        QCOMPARE(Calendar::DaysBetween(later, earlier), days);
    }

    void yearsBeforeToday()
    {
        const Calendar::SolarDate today = Calendar::ComputeToday(QDate(2022, 4, 25));
        // Ten years back from 1401/02/05 keeps month, day and the leading blank.
        QCOMPARE(Calendar::YearsBeforeToday(today, 10), QStringLiteral(" 1391/02/05"));
        QCOMPARE(Calendar::YearsBeforeToday(today, 10).right(10), QStringLiteral("1391/02/05"));
    }

    void monthNames()
    {
        const QStringList &names = Calendar::MonthNamesList();
        QCOMPARE(names.size(), 12);
        QCOMPARE(Calendar::MonthName(1), QStringLiteral("فروردين"));
        QCOMPARE(Calendar::MonthName(10), QStringLiteral("دي"));
        QCOMPARE(Calendar::MonthName(0), QString());
        QCOMPARE(Calendar::MonthName(13), QString());
        // Trailing blanks are ignored in the lookup; a name not in the list gives 0, and numbers
        // outside 1 to 12 give an empty name.
        QCOMPARE(Calendar::MonthNumber(names, QStringLiteral("اسفند  ")), 12);
        QCOMPARE(Calendar::MonthNumber(names, QStringLiteral("مهر")), 7);
        QCOMPARE(Calendar::MonthNumber(names, QStringLiteral("Mehr")), 0);
    }
};

DOLVIRA_TEST_CLASS(CalendarTest)

#include "CalendarTest.moc"
