/*
 * Tests the search windows' criteria classes. Each one turns typed fields into a SearchFilter. The
 * tests check the readable text a filter shows, and which employees it selects once compiled to
 * SQL and bound. Fixtures come from TestOrganisation on a TestDataFolder's base database. Results
 * pass through codes() so the order of listing does not matter. Filters are also run against a
 * month file with the base database attached, and against the RefList and VamDeliver tables.
 */
#include "personnel/EmployeeRepository.h"
#include "personnel/EmployeeSearchCriteria.h"
#include "storage/EmployeeSelection.h"
#include "personnel/LoanSearchCriteria.h"
#include "personnel/PrintSearchCriteria.h"
#include "personnel/ReferenceSearchCriteria.h"
#include "storage/AtomicFile.h"
#include "storage/RefListRow.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"

#include <QtTest>

// QTest::addColumn and QFETCH can only carry SearchFilter once it is registered as a metatype.
Q_DECLARE_METATYPE(SearchFilter)

namespace {

// Returns the employee codes of the rows in sorted order, so the tests compare sets and not the
// order of listing.
QList<int32_t> codes(const std::vector<EmployeeListRow> &rows)
{
    QList<int32_t> result;
    for (const EmployeeListRow &row : rows)
        result << row.code;
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

// The search windows' conditions as filters: their readable text, and what they select.
class SearchFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void readableText_data()
    {
        QTest::addColumn<SearchFilter>("filter");
        QTest::addColumn<QString>("text");
        // Five and ten years are counted back from this day's year with month and day kept, so
        // 1401-5 = 1396 and 1401-10 = 1391.
        WorkingState today;   // 1401/02/05
        today.TodayYear = 1401;
        today.TodayMonth = 2;
        today.TodayDay = 5;

        EmployeeSearchCriteria familyOnly;
        familyOnly.familyName = QStringLiteral("ما");
        // The exact text, with its leading space and odd spacing, is pinned; changing how the text
        // is joined breaks these rows.
        QTest::newRow("family name alone") << familyOnly.toFilter(today) << QStringLiteral(" Family_Name LIKE 'ما%'");

        EmployeeSearchCriteria nameAndYears;
        nameAndYears.name = QStringLiteral("علي");
        // At least five years means an entry date no later than the same day five years back,
        // hence the <= comparison.
        nameAndYears.leastYears = QStringLiteral("5");
        QTest::newRow("name and least years") << nameAndYears.toFilter(today)
                                              << QStringLiteral("Name LIKE 'علي%' AND Entry_Date <= '1396/02/05'");

        EmployeeSearchCriteria mostAndJob;
        mostAndJob.mostYears = QStringLiteral("10");
        // The trailing spaces of the job name are dropped before the prefix pattern is built.
        mostAndJob.jobName = QStringLiteral("مدير  ");
        QTest::newRow("most years and job") << mostAndJob.toFilter(today)
                                            << QStringLiteral("Entry_Date >= '1391/02/05' AND  Job_Name LIKE 'مدير%'");

        PrintSearchCriteria codeRange;
        codeRange.lowestCode = QStringLiteral("100");
        codeRange.highestCode = QStringLiteral("200");
        QTest::newRow("code range") << codeRange.toFilter() << QStringLiteral("HandyCode >= 100 AND HandyCode <= 200");

        // An empty criteria object gives an empty text, not a condition that is always true.
        QTest::newRow("nothing filled") << EmployeeSearchCriteria().toFilter(today) << QString();

        ReferenceSearchCriteria group;
        group.staffCode = 7;
        QTest::newRow("staff group") << group.toFilter() << QStringLiteral(" Staff_Code  =  7");

        LoanSearchCriteria loan;
        loan.leastLoan = QStringLiteral("1000");
        loan.typePosition = 3;
        QTest::newRow("loan and type") << loan.toFilter() << QStringLiteral("BaseValue >=  1000 AND  VamTypeCode =  3");

        // amounts typed with separators and Persian digits are read whole, never up to a separator
        LoanSearchCriteria grouped;
        // Persian digits and the Arabic thousands separator are read as 1500000, and "2,500.5" as
        // 2500.5, as the expected text shows.
        grouped.mostLoan = QStringLiteral("۱٬۵۰۰٬۰۰۰");
        grouped.leastRemainder = QStringLiteral("2,500.5");
        QTest::newRow("grouped amounts") << grouped.toFilter()
                                         << QStringLiteral("BaseValue <=  1500000 AND RemainedValue >=  2500.5");

        EmployeeSearchCriteria persianYears;
        persianYears.leastYears = QStringLiteral("۵");
        QTest::newRow("years in persian digits") << persianYears.toFilter(today)
                                                 << QStringLiteral("Entry_Date <= '1396/02/05'");
    }

    void readableText()
    {
        QFETCH(SearchFilter, filter);
        QFETCH(QString, text);
        QCOMPARE(filter.text(), text);
    }

    // Typed text is matched as a literal prefix: quotes, % and _ are letters, and Persian
    // yeh and kaf find the Arabic ones (and the other way round).
    void prefixIsLiteral_data()
    {
        // Each row types a family prefix and lists the codes it must find among the employees set
        // up in prefixIsLiteral.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int32_t>>("expected");
        QTest::newRow("quote") << QStringLiteral("O'Br") << QList<int32_t>{1};
        QTest::newRow("percent") << QStringLiteral("50%") << QList<int32_t>{2};
        // No family begins with a percent sign, so a lone % finds nobody instead of acting as a
        // wildcard.
        QTest::newRow("percent alone") << QStringLiteral("%") << QList<int32_t>{};
        QTest::newRow("underscore") << QStringLiteral("a_b") << QList<int32_t>{3};
        // If _ matched any single letter, code 8 ("axb") would match as well; only code 3 may be
        // found.
        QTest::newRow("underscore as any letter") << QStringLiteral("a_") << QList<int32_t>{3};
        // pasted into the SQL, this text would select everyone
        QTest::newRow("injection") << QStringLiteral("x' OR 'a' LIKE 'a") << QList<int32_t>{9};
        QTest::newRow("persian yeh finds arabic") << QStringLiteral("علی") << QList<int32_t>{4};
        QTest::newRow("persian kaf finds arabic") << QStringLiteral("کاظمی") << QList<int32_t>{5};
        QTest::newRow("arabic finds persian") << QStringLiteral("نيك") << QList<int32_t>{6};
        // Matching ignores letter case, so upper case SMI finds Smith.
        QTest::newRow("letter case") << QStringLiteral("SMI") << QList<int32_t>{7};
        // Both a_b and axb begin with a, so one letter can select several employees.
        QTest::newRow("prefix of several") << QStringLiteral("a") << QList<int32_t>{3, 8};
    }

    void prefixIsLiteral()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int32_t>, expected);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        Database &base = folder.base();
        TestOrganisation(base)
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 1, .name = QStringLiteral("n"), .family = QStringLiteral("O'Brien")})
            .employee({.code = 2, .name = QStringLiteral("n"), .family = QStringLiteral("50%off")})
            .employee({.code = 3, .name = QStringLiteral("n"), .family = QStringLiteral("a_b")})
            .employee({.code = 8, .name = QStringLiteral("n"), .family = QStringLiteral("axb")})
            .employee({.code = 4, .name = QStringLiteral("n"), .family = QStringLiteral("علي رضايي")})
            .employee({.code = 5, .name = QStringLiteral("n"), .family = QStringLiteral("كاظمي")})
            .employee({.code = 6, .name = QStringLiteral("n"), .family = QStringLiteral("نیکو")})
            .employee({.code = 7, .name = QStringLiteral("n"), .family = QStringLiteral("Smith")})
            .employee({.code = 9, .name = QStringLiteral("n"), .family = QStringLiteral("x' OR 'a' LIKE 'ab")});
        EmployeeSearchCriteria criteria;
        criteria.familyName = typed;
        // listed is given today's text as well as the filter; every search here runs through it.
        const auto rows = EmployeeRepository(base).listed(criteria.toFilter(folder.state), folder.state.TodayText);
        QCOMPARE(codes(rows), expected);
        // the SQL text is the same whatever was typed: the typed text is only a bound value
        EmployeeSearchCriteria plain;
        plain.familyName = QStringLiteral("z");
        // The compiled SQL is compared with that of a harmless prefix; equal SQL shows the typed
        // text only ever travels as a bound value.
        QCOMPARE(criteria.toFilter(folder.state).compile(base).sql, plain.toFilter(folder.state).compile(base).sql);
    }

    // The examples' conditions select the right employees; deleted ones never.
    void examplesSelectOnFixture()
    {
        // The fixture holds four enabled employees plus code 300. Code 300 is disabled below even
        // though its family matches the first prefix.
        TestDataFolder folder;   // today 1401/02/05
        QVERIFY(folder.ok());
        Database &base = folder.base();
        TestOrganisation(base)
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 100, .name = QStringLiteral("علي"), .family = QStringLiteral("ماهر"), .job = QStringLiteral("-"), .entryDate = QStringLiteral("1390/01/01")})
            .employee({.code = 150, .name = QStringLiteral("عليرضا"), .family = QStringLiteral("مرادي"), .job = QStringLiteral("-"), .entryDate = QStringLiteral("1396/02/05")})
            .employee({.code = 200, .name = QStringLiteral("علي"), .family = QStringLiteral("ماهري"), .job = QStringLiteral("-"), .entryDate = QStringLiteral("1396/02/06")})
            .employee({.code = 250, .name = QStringLiteral("حسن"), .family = QStringLiteral("مارال"), .job = QStringLiteral("-"), .entryDate = QString()})
            .employee({.code = 300, .name = QStringLiteral("علي"), .family = QStringLiteral("مالك")});
        EmployeeRepository employees(base);
        // Code 300 is turned off here, so none of the listings that follow may include it.
        employees.disable(300);

        EmployeeSearchCriteria family;
        family.familyName = QStringLiteral("ما");
        // Code 150's family does not begin with the prefix, and code 300 is disabled, so three
        // codes remain.
        QCOMPARE(codes(employees.listed(family.toFilter(folder.state), folder.state.TodayText)), (QList<int32_t>{100, 200, 250}));

        EmployeeSearchCriteria nameYears;
        nameYears.name = QStringLiteral("علي");
        nameYears.leastYears = QStringLiteral("5");
        // Code 150 entered exactly five years before today and is kept because the bound is <=.
        // Code 200 entered one day later and is left out; code 250's name does not match.
        QCOMPARE(codes(employees.listed(nameYears.toFilter(folder.state), folder.state.TodayText)), (QList<int32_t>{100, 150}));

        PrintSearchCriteria range;
        range.lowestCode = QStringLiteral("100");
        range.highestCode = QStringLiteral("200");
        // Both ends of the code range are inclusive, so codes 100 and 200 are both listed.
        QCOMPARE(codes(employees.listed(range.toFilter(), folder.state.TodayText)), (QList<int32_t>{100, 150, 200}));

        // An empty filter lists every enabled employee; only the disabled code 300 is missing.
        QCOMPARE(codes(employees.listed(SearchFilter(), folder.state.TodayText)), (QList<int32_t>{100, 150, 200, 250}));
    }

    // A month file's rows narrowed by a condition on the base database's employees.
    void monthListByEmployeeCondition()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        Database &base = folder.base();
        TestOrganisation(base)
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 10, .name = QStringLiteral("a"), .family = QStringLiteral("O'Neil")})
            .employee({.code = 20, .name = QStringLiteral("b"), .family = QStringLiteral("Other")})
            .employee({.code = 30, .name = QStringLiteral("c"), .family = QStringLiteral("O'Neill")});
        // The month file's rows carry only codes; names live in the base database, so the
        // condition must reach into it.
        const QString monthPath = folder.paths().monthFile(1401, 1);
        QVERIFY(AtomicFile::copy(folder.paths().monthTemplate(), monthPath));
        {
            Database month(monthPath);
            for (int32_t code : {10, 20, 30}) {
                RefListRow row;
                row.AutoCode = code;
                row.HandyCode = code;
                Statement insert = month.prepare(RefListRow::insertSql());
                row.bindAll(insert);
                insert.run();
            }
        }
        Database month(monthPath);
        // The base database is attached under the schema name "base", and that same name is passed
        // to EmployeeSelection::condition.
        month.attach(folder.paths().baseDatabase(), QStringLiteral("base"));
        PrintSearchCriteria criteria;
        criteria.familyName = QStringLiteral("O'Neil");
        // "O'Neil" is a prefix of both O'Neil and O'Neill, so codes 10 and 30 match and 20 does
        // not; the quote inside the name must not break the SQL.
        const SqlCondition condition = EmployeeSelection::condition(month, criteria.toFilter(), QStringLiteral("base"));
        Statement query = month.prepare(QStringLiteral("SELECT HandyCode FROM main.RefList WHERE ") + condition.sql
                                        + QStringLiteral(" ORDER BY HandyCode"));
        // The condition's SQL has placeholders, so its values must be bound before stepping, or
        // the query finds nothing.
        condition.bindTo(query);
        QList<int32_t> found;
        while (query.step())
            found << int32_t(query.int64(0));
        QCOMPARE(found, (QList<int32_t>{10, 30}));
        // With no criteria the condition is empty, and the caller must not add it to a WHERE
        // clause.
        QVERIFY(EmployeeSelection::condition(month, SearchFilter()).isEmpty());
    }

    // The reference-list and loan filters run against their own tables.
    void otherTablesCompile()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        Database &base = folder.base();
        base.execute(QStringLiteral("INSERT INTO RefList (AutoCode, HandyCode, Name, Family_Name, Staff_Code, Enabled) VALUES "
                                    "(1, 5, 'x', 'ya', 7, 1), (2, 6, 'x', 'yb', 8, 1)"));
        ReferenceSearchCriteria reference;
        reference.familyName = QStringLiteral("y");
        reference.staffCode = 7;
        // Both rows' families begin with y; staff code 7 leaves only HandyCode 5.
        const SqlCondition refCondition = reference.toFilter().compile(base, QStringLiteral("RefList"));
        Statement refQuery = base.prepare(QStringLiteral("SELECT HandyCode FROM RefList WHERE ") + refCondition.sql);
        refCondition.bindTo(refQuery);
        QVERIFY(refQuery.step());
        QCOMPARE(refQuery.int64(0), 5);
        QVERIFY(!refQuery.step());

        base.execute(QStringLiteral("INSERT INTO VamDeliver (AutoCode, HandyCode, Name, Family_Name, VamTypeCode, BaseValue, RemainedValue) "
                                    "VALUES (1, 1, 'a', 'b', 3, 20000000, 0), (2, 2, 'a', 'b', 3, 5000000, 0)"));
        LoanSearchCriteria loan;
        loan.leastLoan = QStringLiteral("1000");
        loan.typePosition = 3;
        // BaseValue is stored in ten-thousandths, so the typed 1000 is compared against 10000000.
        // The row holding 20000000 passes; the one holding 5000000 does not.
        const SqlCondition loanCondition = loan.toFilter().compile(base);
        Statement loanQuery = base.prepare(QStringLiteral("SELECT HandyCode FROM VamDeliver WHERE ") + loanCondition.sql);
        loanCondition.bindTo(loanQuery);
        QVERIFY(loanQuery.step());
        QCOMPARE(loanQuery.int64(0), 1);   // 2000.0000 >= 1000; 500.0000 is not
        QVERIFY(!loanQuery.step());
    }
};

DOLVIRA_TEST_CLASS(SearchFilterTest)

#include "SearchFilterTest.moc"
