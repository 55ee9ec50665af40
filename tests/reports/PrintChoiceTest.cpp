/*
 * Drives PrintChoice and MonthChoice directly, without a window, against a TestDataFolder that the
 * PrintFixture helpers fill with register employees, month files, History rows and REPORT or
 * Fish_Def definitions. Each test builds its own folder, opens a month or the reference list,
 * picks a definition and employees through picks(), calls print(), and reads the ListPrint or
 * Fish_RPT work table back row by row with workField. A Recorder passed as the print action keeps
 * every PrintRequest handed on, so the tests can check what would be printed. Messages shown to
 * the user are read from folder.messages.
 */
#include "PrintFixture.h"
#include "support/TestRegistry.h"

#include "personnel/PrintSearchCriteria.h"
#include "payroll/MonthChoice.h"
#include "reports/PeriodCaption.h"
#include "reports/PrintChoice.h"
#include "storage/Database.h"
#include "storage/Statement.h"
#include "storage/Transaction.h"

#include <QtTest>

using namespace PrintFixture;

namespace {

// Work table that month and period reports fill; payslips go to Fish_RPT instead, as
// payslipRowsCarryPlaceJobAndLoanBalances checks.
const QString ListPrint = QStringLiteral("ListPrint");

// Three employees whose family-name order differs from their number order.
void threeEmployees(TestDataFolder &folder)
{
    addEmployees(folder, {{30, QStringLiteral("علي"), QStringLiteral("احمدي")},
                          {10, QStringLiteral("رضا"), QStringLiteral("يزدي")},
                          {20, QStringLiteral("مينا"), QStringLiteral("پارسا")}});
}

// Keeps list order, so a comparison against codes() checks both who is listed and in what order.
std::vector<int64_t> codes(const std::vector<EmployeePick> &rows)
{
    std::vector<int64_t> all;
    for (const EmployeePick &row : rows)
        all.push_back(row.code);
    return all;
}

// Returns -1 when the query yields no row; the table name is spliced into the SQL, so only the
// fixed names used here are passed.
int rowCount(TestDataFolder &folder, const QString &table)
{
    Statement query = folder.base().prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return query.step() ? int(query.int64(0)) : -1;
}

// Collects every PrintRequest a PrintChoice hands to its action, in call order.
struct Recorder
{
    std::vector<PrintRequest> requests;
    // The lambda captures this, so the Recorder must stay where it is and outlive the PrintChoice
    // holding the action; a copy would leave the action writing into the original.
    PrintAction action() { return [this](const PrintRequest &request) { requests.push_back(request); }; }
};

} // namespace

class PrintChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    // The month chooser lists the years and months of History and opens each month with its
    // employees, none chosen; a month whose file is gone opens empty and says why.
    void monthChooserListsHistory_data()
    {
        QTest::addColumn<QList<int>>("lists");   // year * 100 + month, in History order
        QTest::addColumn<int>("year");
        QTest::addColumn<QList<int>>("years");
        QTest::addColumn<QList<int>>("months");
        QTest::addColumn<bool>("fileGone");
        QTest::newRow("no list") << QList<int>{} << 1401 << QList<int>{} << QList<int>{} << false;
        QTest::newRow("one list") << QList<int>{140103} << 1401 << QList<int>{1401} << QList<int>{3} << false;
        // Asking for a year with no list gives no months, while years() still lists 1401.
        QTest::newRow("a year without a list") << QList<int>{140103} << 1400 << QList<int>{1401} << QList<int>{} << false;
        // Four lists span two years; asking for 1401 must give only months 1 and 2, not the 11 and
        // 12 of 1400.
        QTest::newRow("across a new year") << QList<int>{140011, 140012, 140101, 140102} << 1401 << QList<int>{1400, 1401}
                                           << QList<int>{1, 2} << false;
        QTest::newRow("file gone") << QList<int>{140103} << 1401 << QList<int>{1401} << QList<int>{3} << true;
    }
    void monthChooserListsHistory()
    {
        QFETCH(QList<int>, lists);
        QFETCH(int, year);
        QFETCH(QList<int>, years);
        QFETCH(QList<int>, months);
        QFETCH(bool, fileGone);
        TestDataFolder folder;
        threeEmployees(folder);
        // Splits each code, e.g. 140103 gives year 1401 (140103 / 100) and month 3 (140103 % 100),
        // and writes a month file holding employees 10 and 20.
        for (int list : lists)
            addMonth(folder, list / 100, list % 100, {{10}, {20}});
        if (fileGone)
            QVERIFY(QFile::remove(folder.paths().monthFile(lists[0] / 100, lists[0] % 100)));

        MonthChoice choice(folder.context());
        QCOMPARE(QList<int>(choice.years().begin(), choice.years().end()), years);
        QList<int> listed;
        for (const ListEntry &list : choice.months(year))
            listed << list.Month;
        QCOMPARE(listed, months);
        // A fresh chooser has no month open until openMonth is called.
        QVERIFY(!choice.isOpen());
        QVERIFY(!choice.select(SearchFilter()));   // nothing open: nothing to narrow

        for (const ListEntry &list : choice.months(year)) {
            // Fills the picks with employee 30, who is in none of these month files, and chooses
            // it, so the checks below show that opening a month replaces both lists.
            choice.picks().reset({{30, QStringLiteral("قبلي"), QString(), PersianSortKey(QStringLiteral("قبلي"))}});
            choice.picks().chooseAll();
            // openMonth returns false for a missing file, yet month() is still set to the
            // requested entry in both cases.
            QCOMPARE(choice.openMonth(list), !fileGone);
            QVERIFY(choice.month() && choice.month()->Month == list.Month);
            // the month's employees replace what was listed before, none chosen
            QCOMPARE(codes(choice.picks().available()), fileGone ? std::vector<int64_t>{} : (std::vector<int64_t>{20, 10}));
            QVERIFY(choice.picks().chosen().empty());
            // A message appears only when the file is gone.
            QCOMPARE(folder.messages.texts().isEmpty(), !fileGone);
        }
    }

    void periodCaption_data()
    {
        QTest::addColumn<QList<int>>("span");   // from year, month, to year, month; a month alone without the end
        QTest::addColumn<QString>("caption");
        // The expected captions hold two spaces before the year; QCOMPARE is exact, so
        // PeriodCaption must produce them.
        QTest::newRow("a month") << QList<int>{1380, 7} << QStringLiteral("مهر ماه سال  1380");
        QTest::newRow("the last month") << QList<int>{1402, 12} << QStringLiteral("اسفند ماه سال  1402");
        QTest::newRow("a span across a year")
            << QList<int>{1400, 12, 1401, 2} << QStringLiteral("گزارش جمعي از اسفند ماه سال  1400 تا ارديبهشت ماه سال  1401");
        // A span whose ends are the same month still takes the span form, not the single-month
        // caption.
        QTest::newRow("a span of one month")
            << QList<int>{1401, 1, 1401, 1} << QStringLiteral("گزارش جمعي از فروردين ماه سال  1401 تا فروردين ماه سال  1401");
    }
    void periodCaption()
    {
        QFETCH(QList<int>, span);
        QFETCH(QString, caption);
        // Two numbers select the single-month caption, four the span caption.
        QCOMPARE(span.size() == 2 ? PeriodCaption::month(span[0], span[1]) : PeriodCaption::span(span[0], span[1], span[2], span[3]),
                 caption);
    }

    void definitionIsChosenByItsRow_data()
    {
        // row is the index into definitions(); number is the AutoNumber that index must carry into
        // the request.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("number");
        QTest::newRow("A then AB, A") << QStringList{"A", "AB"} << 0 << 1;
        QTest::newRow("A then AB, AB") << QStringList{"A", "AB"} << 1 << 2;
        // Row 1 holds A, stored second, so choosing it must give number 2 even though AB, listed
        // first, also begins with A.
        QTest::newRow("AB then A, A") << QStringList{"AB", "A"} << 1 << 2;
        // A quote inside a stored name must neither break loading nor shift which row maps to
        // which number.
        QTest::newRow("quote in the name") << QStringList{"A'B", "A"} << 0 << 1;
    }
    void definitionIsChosenByItsRow()
    {
        QFETCH(QStringList, names);
        QFETCH(int, row);
        QFETCH(int, number);
        TestDataFolder folder;
        threeEmployees(folder);
        addMonth(folder, 1401, 3, {{10}});
        for (int k = 0; k < names.size(); ++k)
            addDefinition(folder, QStringLiteral("REPORT"), k + 1, names[k], {});
        Recorder recorder;
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, recorder.action());
        QCOMPARE(int(choice.definitions().size()), names.size());
        // definitions() keeps the stored order, so index row names names[row].
        QCOMPARE(choice.definitions()[size_t(row)].name, names[row]);
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(row);
        // Month 1401/3 holds only employee 10, so chooseAll gives print exactly one employee.
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        QCOMPARE(recorder.requests.size(), size_t(1));
        // The request carries the AutoNumber of the chosen row, not its index.
        QCOMPARE(recorder.requests[0].definition, int64_t(number));
    }

    void noListOrNoDefinitionRefusesPrinting()
    {
        TestDataFolder folder;
        // An empty folder has neither a list nor a definition; the action is empty because print
        // is never reached.
        PrintChoice none(folder.context(), PrintRequest::Kind::MonthReport, {});
        QVERIFY(!none.canPrint());
        addDefinition(folder, QStringLiteral("Fish_Def"), 1, QStringLiteral("فيش"), {});
        addMonth(folder, 1401, 3, {});
        PrintChoice payslips(folder.context(), PrintRequest::Kind::Payslips, {});
        // With one Fish_Def definition and one month, payslips start out printable.
        QVERIFY(payslips.canPrint());
        // -1 selects no definition; it refuses printing and leaves the message checked below.
        payslips.chooseDefinition(-1);
        QVERIFY(!payslips.canPrint());
        QCOMPARE(folder.messages.texts().last(), QStringLiteral("امكان چاپ فيش وجود ندارد"));
        payslips.chooseDefinition(0);
        QVERIFY(!payslips.canPrint());   // stays refused while the window is open
    }

    void conditionNarrowsTheMonthThroughTheRegister()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        addMonth(folder, 1401, 3, {{10}, {20}, {30}});
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, {});
        QVERIFY(choice.openMonth(ListEntry{1, 1401, 3, 1}));
        QCOMPARE(choice.picks().available().size(), size_t(3));
        PrintSearchCriteria criteria;
        criteria.familyName = QStringLiteral("پار' OR 1=1 --");   // a quote is a letter, never SQL
        // select returns true even when nobody matches.
        QVERIFY(choice.select(criteria.toFilter()));
        QVERIFY(choice.picks().chosen().empty());
        // This search follows one that found nobody and still finds employee 20, whose family name
        // starts with these letters.
        criteria.familyName = QStringLiteral("پار");
        QVERIFY(choice.select(criteria.toFilter()));
        // The match moves to chosen and available ends empty, so the two who did not match are not
        // left to choose from.
        QVERIFY(choice.picks().available().empty());
        QCOMPARE(codes(choice.picks().chosen()), std::vector<int64_t>{20});
    }

    void periodListsTheReferenceListNarrowed()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        // Employee 20 has a month row but is left out of the reference list, so a period report
        // must not offer it.
        addReference(folder, {10, 30});
        addMonth(folder, 1401, 3, {{10}, {20}, {30}});
        PrintChoice choice(folder.context(), PrintRequest::Kind::PeriodReport, {});
        QVERIFY(choice.openReferenceList());
        // The reference list puts 30 before 10, not in number order.
        QCOMPARE(codes(choice.picks().available()), (std::vector<int64_t>{30, 10}));
        PrintSearchCriteria criteria;
        // A lowest number of 20 keeps 30 and drops 10.
        criteria.lowestCode = QStringLiteral("20");
        QVERIFY(choice.select(criteria.toFilter()));
        QCOMPARE(codes(choice.picks().chosen()), std::vector<int64_t>{30});
    }

    void monthRowsCarryRegisterFieldsAndFigures()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        // Employee 10 holds 100, 900, 5000 and 70 at positions 1, 9, 50 and 7; employee 20 has 200
        // at 1 and an explicit 0 at 9; employee 30 has 300 at 1.
        addMonth(folder, 1380, 7, {{10, {{1, 100}, {9, 900}, {50, 5000}, {7, 70}}, {}}, {20, {{1, 200}, {9, 0}}, {}}, {30, {{1, 300}}, {}}});
        // Each field names the month position it reads: HF1 → 1 feeds FT1, HF3 → 9 feeds FT3, HS2
        // → 50 feeds ST2, PArt_Sum2 → 1 feeds SecondSum and EndSumV2 → 7 feeds EndSumV2; HF2 is
        // absent, so FT2 stays empty.
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"),
                      {{QStringLiteral("HF1"), 1}, {QStringLiteral("HF3"), 9}, {QStringLiteral("HS2"), 50}, {QStringLiteral("PArt_Sum2"), 1},
                       {QStringLiteral("EndSumV2"), 7}, {QStringLiteral("HF4"), 250}});
        Recorder recorder;
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, recorder.action());
        choice.openMonth(ListEntry{1, 1380, 7, 1});
        choice.chooseDefinition(0);
        // By-number order makes available read 10, 20, 30, so choose(2) takes 30 and then
        // choose(0) takes 10 from what remains.
        choice.picks().setOrder(EmployeePicks::Order::Code);
        choice.picks().choose(2);
        choice.picks().choose(0);
        QVERIFY(choice.print());
        // Two chosen employees give two rows; 20 was not chosen.
        QCOMPARE(rowCount(folder, ListPrint), 2);
        // rows follow the print list (by number), Row and AutoCode count from 1
        QCOMPARE(workField(folder, ListPrint, 1, QStringLiteral("HandyCode")).toInt(), 10);
        QCOMPARE(workField(folder, ListPrint, 2, QStringLiteral("HandyCode")).toInt(), 30);
        QCOMPARE(workField(folder, ListPrint, 2, QStringLiteral("Row")).toInt(), 2);
        QCOMPARE(workField(folder, ListPrint, 2, QStringLiteral("AutoCode")).toInt(), 2);
        QCOMPARE(workField(folder, ListPrint, 1, QStringLiteral("First_Name")).toString(), QStringLiteral("رضا"));
        QCOMPARE(workField(folder, ListPrint, 1, QStringLiteral("Last_Name")).toString(), QStringLiteral("يزدي"));
        // SaveNumber and Job_Name come from the register, here the fixture's defaults.
        QCOMPARE(workField(folder, ListPrint, 1, QStringLiteral("SaveNumber")).toString(), QStringLiteral("400-1"));
        QCOMPARE(workField(folder, ListPrint, 1, QStringLiteral("Job_Name")).toString(), QStringLiteral("كارمند"));
        QVERIFY(workField(folder, ListPrint, 1, QStringLiteral("ID_Number")).isNull());   // empty in the register
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("FT1"))), 100);
        QVERIFY(workField(folder, ListPrint, 1, QStringLiteral("FT2")).isNull());
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("FT3"))), 900);
        QVERIFY(workField(folder, ListPrint, 1, QStringLiteral("FT4")).isNull());   // 250 names no column
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("ST2"))), 5000);
        // whole() turns an empty field into 0 as well, so a 0 here does not tell an unused sum
        // from an empty one; fields that must be empty are checked with isNull instead.
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("FirstSum"))), 0);
        // Row 2 is employee 30, whose position 1 holds 300, read through PArt_Sum2.
        QCOMPARE(whole(workField(folder, ListPrint, 2, QStringLiteral("SecondSum"))), 300);
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("EndSumV2"))), 70);
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("EndSumV1"))), 0);
        QCOMPARE(recorder.requests.size(), size_t(1));
        QCOMPARE(recorder.requests[0].period, QStringLiteral("مهر ماه سال  1380"));
        QCOMPARE(recorder.requests[0].year, 1380);
        QCOMPARE(recorder.requests[0].kind, PrintRequest::Kind::MonthReport);
        // The request carries the single-month caption, the year and month, and the month file's
        // path.
        QCOMPARE(recorder.requests[0].monthFile, folder.paths().monthFile(1380, 7));
        QCOMPARE(recorder.requests[0].month, 7);

        // without figures: names and numbers, every figure empty
        choice.setNoFigures(true);
        // Printing again replaces the work table rather than appending: still two rows.
        QVERIFY(choice.print());
        QCOMPARE(rowCount(folder, ListPrint), 2);
        QCOMPARE(workField(folder, ListPrint, 2, QStringLiteral("Last_Name")).toString(), QStringLiteral("احمدي"));
        // With no figures every figure field, sums included, must be empty rather than 0.
        for (const char *field : {"FT1", "FT3", "ST2", "FirstSum", "SecondSum", "Remained", "EndSumV2"})
            QVERIFY2(workField(folder, ListPrint, 1, QString::fromLatin1(field)).isNull(), field);
    }

    void employeeGoneFromTheRegisterKeepsTheListName()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        addMonth(folder, 1401, 3, {{10, {{1, 5}}, {}}});
        // Removes employee 10 from the register after the month file was written with its names,
        // so only the month row still knows them.
        folder.base().execute(QStringLiteral("DELETE FROM Employee WHERE HandyCode = 10"));
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), {{QStringLiteral("HF1"), 1}});
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, {});
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(0);
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        // The name comes from the month row; SaveNumber, held only by the register, is empty.
        QCOMPARE(workField(folder, ListPrint, 1, QStringLiteral("Last_Name")).toString(), QStringLiteral("يزدي"));
        QVERIFY(workField(folder, ListPrint, 1, QStringLiteral("SaveNumber")).isNull());
        QCOMPARE(whole(workField(folder, ListPrint, 1, QStringLiteral("FT1"))), 5);
    }

    void nobodyChosenPrintsNothing()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        addMonth(folder, 1401, 3, {{10}});
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), {});
        Recorder recorder;
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, recorder.action());
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(0);
        // print fails before any action or work-table write when nothing is chosen, and the
        // message list below must hold exactly that one text.
        QVERIFY(!choice.print());
        QCOMPARE(folder.messages.texts(), QStringList{QStringLiteral("هيچ كارمندي جهت چاپ گزارش انتخاب نشده است")});
        QVERIFY(recorder.requests.empty());
    }

    void spanMonths_data()
    {
        QTest::addColumn<QList<int>>("span");   // from year, month, to year, month
        QTest::addColumn<QStringList>("months");
        // The walk steps from month 12 to month 1 of the next year.
        QTest::newRow("across a year") << QList<int>{1380, 11, 1381, 2} << QStringList{"1380/11", "1380/12", "1381/1", "1381/2"};
        QTest::newRow("one month") << QList<int>{1381, 5, 1381, 5} << QStringList{"1381/5"};
        // A span whose end lies before its start yields no months; the ends are not swapped.
        QTest::newRow("reversed month") << QList<int>{1381, 5, 1381, 4} << QStringList{};
        QTest::newRow("reversed year") << QList<int>{1382, 1, 1381, 12} << QStringList{};
    }
    void spanMonths()
    {
        QFETCH(QList<int>, span);
        QFETCH(QStringList, months);
        QStringList walked;
        // spanMonths is static and takes a {year, month} pair for each end.
        for (const PrintChoice::Month &m : PrintChoice::spanMonths({span[0], span[1]}, {span[2], span[3]}))
            walked << QStringLiteral("%1/%2").arg(m.year).arg(m.month);
        QCOMPARE(walked, months);
    }

    void periodSumsTheMonthsOfTheSpan_data()
    {
        QTest::addColumn<QList<int>>("span");
        QTest::addColumn<QList<int>>("firstSums");   // employee 10, employee 20
        QTest::addColumn<int>("lastMonth");
        // Employee 10: 100 + 10 + 1 = 111 from position 3; employee 20: 200 + 2 = 202, having no
        // row in 1381/1. 1380/12 has no month file or History row and adds nothing; the last month
        // walked is 2.
        QTest::newRow("all three") << QList<int>{1380, 11, 1381, 2} << QList<int>{111, 202} << 2;
        // 1381/1 alone: 10 for employee 10 and 0 for employee 20, who is absent from that month.
        QTest::newRow("one month as the monthly report") << QList<int>{1381, 1, 1381, 1} << QList<int>{10, 0} << 1;
        // A reversed span sums nothing, names no last month and leaves monthFile empty.
        QTest::newRow("reversed") << QList<int>{1381, 2, 1380, 12} << QList<int>{0, 0} << 0;
    }
    void periodSumsTheMonthsOfTheSpan()
    {
        QFETCH(QList<int>, span);
        QFETCH(QList<int>, firstSums);
        QFETCH(int, lastMonth);
        TestDataFolder folder;
        threeEmployees(folder);
        addReference(folder, {10, 20});
        // employee 20 is missing from 1381/1; 1381/2 has an empty value for employee 10
        addMonth(folder, 1380, 11, {{10, {{3, 100}, {5, 7}}, {}}, {20, {{3, 200}}, {}}});
        addMonth(folder, 1381, 1, {{10, {{3, 10}}, {}}});
        addMonth(folder, 1381, 2, {{10, {{3, 1}}, {}}, {20, {{3, 2}}, {}}});
        // Part_Sum1 and HF2 both read position 3, so FirstSum and FT2 must agree in every row.
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("ادواري"), {{QStringLiteral("Part_Sum1"), 3}, {QStringLiteral("HF2"), 3}});
        Recorder recorder;
        PrintChoice choice(folder.context(), PrintRequest::Kind::PeriodReport, recorder.action());
        choice.openReferenceList();
        choice.chooseDefinition(0);
        // By-number order makes row 1 employee 10 and row 2 employee 20.
        choice.picks().setOrder(EmployeePicks::Order::Code);
        choice.picks().chooseAll();
        choice.setSpan({span[0], span[1]}, {span[2], span[3]});
        QVERIFY(choice.print());
        for (int row = 1; row <= 2; ++row) {
            QCOMPARE(whole(workField(folder, ListPrint, row, QStringLiteral("FirstSum"))), firstSums[row - 1]);
            QCOMPARE(whole(workField(folder, ListPrint, row, QStringLiteral("FT2"))), firstSums[row - 1]);
            // a period starts every figure at 0, used or not
            QCOMPARE(workField(folder, ListPrint, row, QStringLiteral("FT1")).isNull(), false);
            QCOMPARE(whole(workField(folder, ListPrint, row, QStringLiteral("ST24"))), 0);
        }
        QCOMPARE(recorder.requests.at(0).kind, PrintRequest::Kind::PeriodReport);
        QCOMPARE(recorder.requests.at(0).month, lastMonth);
        // monthFile is empty exactly when no month was walked.
        QCOMPARE(recorder.requests.at(0).monthFile.isEmpty(), lastMonth == 0);
        QCOMPARE(recorder.requests.at(0).period,
                 PeriodCaption::span(span[0], span[1], span[2], span[3]));
    }

    void payslipRowsCarryPlaceJobAndLoanBalances()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        // Employee 10 has figures at positions 4 and 8 and loan remainders in slots 0 and 6;
        // employee 20 has only position 4.
        addMonth(folder, 1401, 3, {{10, {{4, 40}, {8, 80}}, {{0, 5000}, {6, 700}}}, {20, {{4, 41}}, {}}});
        // Remained reads position 4, like HF20.
        addDefinition(folder, QStringLiteral("Fish_Def"), 1, QStringLiteral("فيش"),
                      {{QStringLiteral("HF20"), 4}, {QStringLiteral("HS9"), 8}, {QStringLiteral("Remained"), 4}});
        Recorder recorder;
        PrintChoice choice(folder.context(), PrintRequest::Kind::Payslips, recorder.action());
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(0);
        choice.picks().setOrder(EmployeePicks::Order::Code);
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        const QString fish = QStringLiteral("Fish_RPT");
        QCOMPARE(rowCount(folder, fish), 2);
        // Payslips write Fish_RPT only; ListPrint stays empty.
        QCOMPARE(rowCount(folder, ListPrint), 0);
        // Place, Job and InsuranceNumber are the register values the fixture writes by default.
        QCOMPARE(workField(folder, fish, 1, QStringLiteral("Place")).toString(), QStringLiteral("ستاد"));
        QCOMPARE(workField(folder, fish, 1, QStringLiteral("Job")).toString(), QStringLiteral("كارمند"));
        QCOMPARE(workField(folder, fish, 1, QStringLiteral("InsuranceNumber")).toString(), QStringLiteral("77"));
        QCOMPARE(whole(workField(folder, fish, 1, QStringLiteral("FT20"))), 40);
        QCOMPARE(whole(workField(folder, fish, 1, QStringLiteral("ST9"))), 80);
        QCOMPARE(whole(workField(folder, fish, 2, QStringLiteral("Remained"))), 41);
        // Loan slot 0 lands in Rem1 and slot 6 in Rem7, so RemN holds slot N − 1.
        QCOMPARE(whole(workField(folder, fish, 1, QStringLiteral("Rem1"))), 5000);
        QCOMPARE(whole(workField(folder, fish, 1, QStringLiteral("Rem7"))), 700);
        // An employee with no remainders gets 0 in Rem1.
        QCOMPARE(whole(workField(folder, fish, 2, QStringLiteral("Rem1"))), 0);
        QCOMPARE(recorder.requests.at(0).kind, PrintRequest::Kind::Payslips);
    }

    void refusedWriteLeavesTheLastReport()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        addMonth(folder, 1401, 3, {{10}, {20}, {30}});
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), {});
        Recorder recorder;
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, recorder.action());
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(0);
        // Only the first available employee is chosen, so the first report holds one row.
        choice.picks().choose(0);
        QVERIFY(choice.print());
        // the second employee's row is refused: nothing of the new report stays
        folder.base().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ListPrint WHEN NEW.Row = 2 "
                                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        // All three are now chosen, so a row 2 is written and the trigger aborts it.
        choice.picks().chooseAll();
        // Clears the messages so the count below sees only this print's.
        folder.messages.clear();
        QVERIFY(!choice.print());
        QCOMPARE(folder.messages.texts().size(), 1);
        // No second request: the action is not called after a failed write.
        QCOMPARE(recorder.requests.size(), size_t(1));
        // The first report's single row is still there, so neither the clearing nor the partial
        // rows of the failed print remain.
        QCOMPARE(rowCount(folder, ListPrint), 1);
    }

    void closingEmptiesTheWorkTable()
    {
        TestDataFolder folder;
        threeEmployees(folder);
        addMonth(folder, 1401, 3, {{10}});
        addDefinition(folder, QStringLiteral("Fish_Def"), 1, QStringLiteral("فيش"), {});
        PrintChoice choice(folder.context(), PrintRequest::Kind::Payslips, {});
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(0);
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        QCOMPARE(rowCount(folder, QStringLiteral("Fish_RPT")), 1);
        // close() empties the payslip work table.
        choice.close();
        QCOMPARE(rowCount(folder, QStringLiteral("Fish_RPT")), 0);
    }

    void aWholeLargeMonthIsCollected()
    {
        TestDataFolder folder;
        QList<Employee> people;
        QList<MonthRow> rows;
        // 10000 employees, each with figures code and 2 × code at positions 1 and 2.
        for (int code = 1; code <= 10000; ++code) {
            people.push_back({code, QStringLiteral("نام"), QStringLiteral("خانواده %1").arg(code)});
            rows.push_back({code, {{1, code}, {2, 2 * code}}, {}});
        }
        {
            // addEmployees opens no transaction itself; one around all 10000 inserts commits them
            // together.
            Transaction together(folder.base());
            addEmployees(folder, people);
            together.commit();
        }
        addMonth(folder, 1401, 3, rows);
        addDefinition(folder, QStringLiteral("REPORT"), 1, QStringLiteral("حقوق"), {{QStringLiteral("HF1"), 1}, {QStringLiteral("HS1"), 2}});
        PrintChoice choice(folder.context(), PrintRequest::Kind::MonthReport, {});
        choice.openMonth(ListEntry{1, 1401, 3, 1});
        choice.chooseDefinition(0);
        choice.picks().chooseAll();
        QVERIFY(choice.print());
        // Each of the 10000 is collected into its own row.
        QCOMPARE(rowCount(folder, ListPrint), 10000);
    }
};

DOLVIRA_TEST_CLASS(PrintChoiceTest)

#include "PrintChoiceTest.moc"
