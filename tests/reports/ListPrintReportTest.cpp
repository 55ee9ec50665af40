/*
 * Builds ListPrint reports end to end in a temporary data folder, then checks the resulting
 * ReportDocument, its PDF and CSV output, and the work-table writer. Each test makes a Fixture: a
 * fresh folder whose month file holds Titles as column titles. It then writes REPORT definitions
 * and ListPrint rows through ListPrintFixture and calls build with a definition number. build
 * yields nothing when the definition is missing or no layout fits. The usual case is the two-part
 * definition over the three People. Its totals drive the document, PDF and CSV expectations: base
 * pay 12,500,000, part one 16,450,000, insurance 600,000 and tax 0.
 */
#include "CsvReader.h"
#include "ListPrintFixture.h"
#include "support/PdfText.h"
#include "common/Numbers.h"
#include "reports/ListPrintReport.h"
#include "reports/PrintContext.h"
#include "reports/PrintRowStore.h"
#include "reports/ReportCsv.h"
#include "reports/ReportPdf.h"
#include "storage/StorageError.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QtTest>

using namespace ListPrintFixture;

namespace {

// Titles[k] is column position k + 1 in the month file. Position 3 has an empty title and
// twoPartDefinition never names it.
const QStringList Titles{QStringLiteral("حقوق پايه"), QStringLiteral("اضافه كار"), QString(), QStringLiteral("حق اولاد"),
                         QStringLiteral("حق مسكن"), QStringLiteral("ماليات"), QStringLiteral("بيمه"), QStringLiteral("جمع حقوق"),
                         QStringLiteral("جمع كسور"), QStringLiteral("خالص")};

struct Person
{
    const char *family, *first;
    int handy;
    // Figures are whole units; figure() turns them into the stored ten-thousandths.
    int64_t base, extra, child, housing, tax, insurance;
};
// The taxes are set so they sum to zero: 400,000 - 350,000 - 50,000. This lets tests check how an
// empty total is shown.
const Person People[] = {
    {"احمدی", "علی", 101, 5000000, 1200000, 300000, 500000, 400000, 250000},
    {"رضایی", "مریم", 102, 4500000, 0, 0, 500000, -350000, 200000},
    {"کریمی", "حسن", 103, 3000000, 800000, 150000, 500000, -50000, 150000},
};

// Two parts under "مزايا" and "كسور": part one uses slots 1, 2, 4 and 9 (slot 3 is empty, so
// the report needs nine part-one columns), part two slots 1 and 2; three sums and an end total
// of column 6 (tax) without a caption.
QVariantMap twoPartDefinition()
{
    // HF, HS, sum and end-total values are title positions in the month file, so HF9 = 5 names
    // Titles[4]. The trailing spaces in Title_Part1 and ENDN1 are expected to be trimmed in the
    // document.
    return {{QStringLiteral("Multi_Parts"), true}, {QStringLiteral("Title_Part1"), QStringLiteral("مزايا  ")},
            {QStringLiteral("Title_Part2"), QStringLiteral("كسور")}, {QStringLiteral("HF1"), 1}, {QStringLiteral("HF2"), 2},
            {QStringLiteral("HF4"), 4}, {QStringLiteral("HF9"), 5}, {QStringLiteral("HS1"), 6}, {QStringLiteral("HS2"), 7},
            {QStringLiteral("Part_Sum1"), 8}, {QStringLiteral("PArt_Sum2"), 9}, {QStringLiteral("Remained"), 10},
            {QStringLiteral("EndSumV2"), 6}, {QStringLiteral("ENDT1"), QStringLiteral("حسابدار")},
            {QStringLiteral("ENDN1"), QStringLiteral("پرويز پاكزاد ")}};
}

// ListPrint rows as the printing window fills them, one per person, Row numbered from 1.
void addRows(Database &base, int copies = 1)
{
    // Numbering runs on across copies, so two copies give rows 1 to 6 rather than 1 to 3 twice.
    int row = 0;
    for (int copy = 0; copy < copies; ++copy)
        for (const Person &p : People) {
            ++row;
            // For the first person, earned is 5,000,000 + 1,200,000 + 300,000 + 500,000 =
            // 7,000,000 and deducted is 650,000. That leaves a remainder of 6,350,000, which the
            // CSV test reads back.
            const int64_t earned = p.base + p.extra + p.child + p.housing, deducted = p.tax + p.insurance;
            insert(base, QStringLiteral("ListPrint"),
                   {{QStringLiteral("AutoCode"), row}, {QStringLiteral("Row"), row},
                    {QStringLiteral("Last_Name"), QString::fromUtf8(p.family)}, {QStringLiteral("First_Name"), QString::fromUtf8(p.first)},
                    {QStringLiteral("HandyCode"), p.handy}, {QStringLiteral("SaveNumber"), QStringLiteral("4010%1").arg(p.handy)},
                    {QStringLiteral("InsuranceNumber"), QStringLiteral("77%1").arg(p.handy)},
                    {QStringLiteral("FT1"), figure(p.base)}, {QStringLiteral("FT2"), figure(p.extra)},
                    {QStringLiteral("FT4"), figure(p.child)}, {QStringLiteral("FT9"), figure(p.housing)},
                    {QStringLiteral("ST1"), figure(p.tax)}, {QStringLiteral("ST2"), figure(p.insurance)},
                    {QStringLiteral("FirstSum"), figure(earned)}, {QStringLiteral("SecondSum"), figure(deducted)},
                    {QStringLiteral("Remained"), figure(earned - deducted)}, {QStringLiteral("EndSumV2"), figure(p.tax)}});
        }
}

// Gives one string per stacked value in the cell, top line first.
QStringList lines(const ReportDocument::Cell &cell)
{
    QStringList texts;
    for (const ReportValue &value : cell)
        texts << value.text;
    return texts;
}

// Returns the first column whose title list holds the title, or -1. Callers check for a result
// above 0 because the leading columns hold the row number and the name.
int columnTitled(const ReportDocument &document, const QString &title)
{
    for (size_t column = 0; column < document.columns.size(); ++column)
        if (document.columns[column].titles.contains(title))
            return int(column);
    return -1;
}

class Fixture
{
public:
    static inline const QString Period = QStringLiteral("مهر ماه سال  1401");

    Fixture()
    {
        folder.state.TodayText = QStringLiteral(" 1401/02/05");
        month = monthWithTitles(folder.root() + QStringLiteral("/month.db"), Titles);
    }
    // Returns an empty optional when nothing is to be printed; see nothingToPrint.
    std::optional<ListPrintReport::Built> build(int number = 1)
    {
        return ListPrintReport::build(folder.base(), month, number, PrintContext::of(folder.state, Period));
    }
    // The two-part definition over the people, copies times over.
    std::optional<ListPrintReport::Built> twoPartReport(int copies = 1)
    {
        // Writes definition number 1, which build() uses by default.
        addDefinition(folder.base(), 1, twoPartDefinition());
        addRows(folder.base(), copies);
        return build();
    }

    // Its state, with TodayText set above, goes into every PrintContext that build makes.
    TestDataFolder folder;
    Database month;
};

} // namespace

class ListPrintReportTest : public QObject
{
    Q_OBJECT

private slots:
    void twoPartReportFromListPrint()
    {
        Fixture fixture;
        const std::optional<ListPrintReport::Built> built = fixture.twoPartReport();
        QVERIFY(built);
        // F 9 and S 2 with sums, the same shape as ListLayoutTest's "slots 1, 2, 9" row.
        QCOMPARE(QString::fromLatin1(built->layout->name), QStringLiteral("GList2"));
        QCOMPARE(built->orientation, std::optional(QPageLayout::Landscape));
        const ReportDocument &document = built->document;
        QCOMPARE(document.page.widthTwips, 16425);
        QCOMPARE(document.rows.size(), size_t(3));

        // part one: cell 1 holds slots 1 over 2; cell 2 the empty slot 3 over slot 4
        const int first = columnTitled(document, Titles[0]);
        // The leading columns hold the row number and the name, so part one starts after them.
        QVERIFY(first > 0);
        QCOMPARE(document.columns[size_t(first)].titles, (QStringList{Titles[0], Titles[1]}));
        QCOMPARE(document.columns[size_t(first + 1)].titles, (QStringList{QString(), Titles[3]}));
        // The first person's child allowance (300000) sits under an empty first line, because slot
        // 3 is unused.
        QCOMPARE(lines(document.rows[0][size_t(first + 1)]), (QStringList{QString(), QStringLiteral("300000")}));
        // slot 9 stands in cell 5, first line; the seventh cell is the last of part one
        QCOMPARE(document.columns[size_t(first + 4)].titles.first(), Titles[4]);
        QVERIFY(document.columns[size_t(first + 6)].titles.join(QString()).isEmpty());
        // values as stored, people in stored order
        QCOMPARE(lines(document.rows[0][size_t(first)]), (QStringList{QStringLiteral("5000000"), QStringLiteral("1200000")}));
        // Row 2 is the third person; cell 1 stacks the family name over the first name.
        QCOMPARE(lines(document.rows[2][1]), (QStringList{QStringLiteral("کریمی"), QStringLiteral("حسن")}));
        // The first cell shows the Row field, so the second person reads "2".
        QCOMPARE(lines(document.rows[1][0]), QStringList{QStringLiteral("2")});

        QStringList groups;
        for (const ReportColumnGroup &group : document.groups)
            groups << group.caption;
        // The first group caption is fixed; the part captions come from Title_Part1 and
        // Title_Part2, trimmed.
        QCOMPARE(groups, (QStringList{QStringLiteral("مشخصات كارمندان"), QStringLiteral("مزايا"), QStringLiteral("كسور")}));
        // part two's total stacks over the remainder
        const int last = int(document.columns.size()) - 1;
        QCOMPARE(document.columns[size_t(last)].titles.last(), QStringLiteral("باقيمانده"));
        // For the second person, deducted is -350,000 + 200,000 = -150,000. Earned is 5,000,000,
        // so the remainder is 5,150,000.
        QCOMPARE(lines(document.rows[1][size_t(last)]), (QStringList{QStringLiteral("-150000"), QStringLiteral("5150000")}));

        // only the used end total, captioned ":" when its caption is empty
        QCOMPARE(document.endTotals.size(), size_t(1));
        QCOMPARE(document.endTotals[0].label, QStringLiteral(":"));
        // A zero sum gives an empty value, not "0".
        QCOMPARE(document.endTotals[0].value, QString());   // the taxes sum to zero
        // Four signatories appear although only ENDN1 is set. The second has no post because ENDT2
        // is never written.
        QCOMPARE(document.signatories.size(), size_t(4));
        QCOMPARE(document.signatories[0].name, QStringLiteral("پرويز پاكزاد"));
        QVERIFY(document.signatories[1].post.isEmpty());
    }

    void pageHeading_data()
    {
        QTest::addColumn<bool>("listDate");
        QTest::addColumn<bool>("reportDate");
        QTest::addColumn<bool>("idNumber");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("all off") << false << false << false << QStringList{};
        QTest::newRow("all on") << true << true << true
                                << QStringList{QStringLiteral("تاريخ چاپ گزارش: 1401/02/05"), QStringLiteral("شماره بيمه: 2233")};
        QTest::newRow("insurance number only") << false << false << true << QStringList{QStringLiteral("شماره بيمه: 2233")};
    }
    void pageHeading()
    {
        QFETCH(bool, listDate);
        QFETCH(bool, reportDate);
        QFETCH(bool, idNumber);
        QFETCH(QStringList, captions);
        Fixture fixture;
        Database &base = fixture.folder.base();
        // The trailing spaces are expected to be trimmed, both in the organisation name and in the
        // insurance-number caption.
        base.execute(QStringLiteral("UPDATE DEPARTMENT SET Name = 'شركت نمونه  ', IdNumber = '2233 '"));
        addDefinition(base, 1, {{QStringLiteral("List_Date"), listDate}, {QStringLiteral("Report_Date"), reportDate},
                                {QStringLiteral("IDNumber"), idNumber}, {QStringLiteral("Title"), QString()}});
        const std::optional<ListPrintReport::Built> built = fixture.build();
        QVERIFY(built);
        const ReportDocument &document = built->document;
        // A definition with no slot used takes the portrait one-part member.
        QCOMPARE(QString::fromLatin1(built->layout->name), QStringLiteral("GList1_Portrate"));
        QCOMPARE(built->orientation, std::optional(QPageLayout::Portrait));
        QCOMPARE(document.organisation, QStringLiteral("شركت نمونه"));
        QCOMPARE(document.title, QStringLiteral("عنوان ليست"));   // an empty title keeps the design text
        // off, the period's place keeps its design text rather than standing empty
        QCOMPARE(document.period, listDate ? Fixture::Period : QStringLiteral("سال و ماه"));
        QStringList shown;
        // Label and value are joined with one space so each caption compares as a single string.
        // List_Date never adds a caption; it only fills the period.
        for (const ReportDocument::Caption &caption : document.captions)
            shown << caption.label + u' ' + caption.value;
        QCOMPARE(shown, captions);
        QVERIFY(document.endTotals.empty());
        QVERIFY(document.signatories.empty());
    }

    void marginFollowsTheRowCount_data()
    {
        QTest::addColumn<int>("copies");   // three rows each
        QTest::addColumn<int>("topMargin");
        // These margins follow GList2's rule in ListLayoutTest: 2200 when the row count is a
        // multiple of 16, including 0, and 600 otherwise.
        QTest::newRow("15 rows") << 5 << 600;
        QTest::newRow("48 rows, a multiple of 16") << 16 << 2200;
        QTest::newRow("51 rows") << 17 << 600;
    }
    void marginFollowsTheRowCount()
    {
        QFETCH(int, copies);
        QFETCH(int, topMargin);
        Fixture fixture;
        const std::optional<ListPrintReport::Built> built = fixture.twoPartReport(copies);
        QVERIFY(built);
        QCOMPARE(int(built->document.rows.size()), 3 * copies);
        QCOMPARE(built->document.page.topMarginTwips, topMargin);
    }

    void endTotalCaptionsOfTheColonMembers()
    {
        Fixture fixture;
        Database &base = fixture.folder.base();
        // a two-part report of seven and four columns with sums: GList1, a member with the colon
        QVariantMap fields{{QStringLiteral("Multi_Parts"), true}, {QStringLiteral("HF1"), 1}, {QStringLiteral("HS1"), 6},
                           {QStringLiteral("Part_Sum1"), 8}, {QStringLiteral("EndSumV1"), 7}, {QStringLiteral("EndSumV4"), 6},
                           {QStringLiteral("EndSumT1"), QStringLiteral("جمع بيمه")}};
        // F 1 and S 1 with a part sum give GList1.
        addDefinition(base, 1, fields);
        // fields is reused, so definition 2 differs only by slot 9, which makes part one nine
        // wide.
        fields[QStringLiteral("HF9")] = 2;   // nine columns: GList2, without the colon
        addDefinition(base, 2, fields);
        // One set of rows serves both builds.
        addRows(base);
        const auto first = fixture.build(1), second = fixture.build(2);
        QVERIFY(first && second);
        QCOMPARE(QString::fromLatin1(first->layout->name), QStringLiteral("GList1"));
        QCOMPARE(QString::fromLatin1(second->layout->name), QStringLiteral("GList2"));
        QCOMPARE(first->document.endTotals.size(), size_t(2));
        // With the colon member, a captioned total reads " : " followed by its caption, and an
        // uncaptioned one reads ":" alone.
        QCOMPARE(first->document.endTotals[0].label, QStringLiteral(" : جمع بيمه"));
        QCOMPARE(first->document.endTotals[1].label, QStringLiteral(":"));
        QCOMPARE(second->document.endTotals[0].label, QStringLiteral("جمع بيمه"));
        // the sum over ListPrint.EndSumV1, which the printing window has filled from column 7
        QCOMPARE(first->document.endTotals[0].value, QString());
        // Three rows fall under GList1's non-multiple rule, like its 17-row case in
        // ListLayoutTest.
        QCOMPARE(first->document.page.topMarginTwips, 1200);
    }

    void nothingToPrint_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<int>("number");
        QTest::newRow("no such definition") << QVariantMap{} << 2;
        // 132 columns, details and two parts with no slot used: the same shape as ListLayoutTest's
        // first row, which finds no layout.
        QTest::newRow("as a new definition is made") << QVariantMap{{QStringLiteral("Multi_Sum_Column"), true},
                                                                   {QStringLiteral("Employee_ID"), true},
                                                                   {QStringLiteral("Multi_Parts"), true}} << 1;
        // F 8 without sums at 132 columns, like ListLayoutTest's "132, F 8 S 3, no sums".
        QTest::newRow("132 columns, no sums") << QVariantMap{{QStringLiteral("Multi_Sum_Column"), true},
                                                            {QStringLiteral("Multi_Parts"), true}, {QStringLiteral("HF8"), 1}} << 1;
    }
    void nothingToPrint()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(int, number);
        Fixture fixture;
        addDefinition(fixture.folder.base(), 1, fields);
        addRows(fixture.folder.base());
        // Each case must give an empty optional, not a document.
        QVERIFY(!fixture.build(number));
    }

    // Definition 10 is chosen by its number, not by a name that begins like another's.
    void choosesTheDefinitionByNumber()
    {
        Fixture fixture;
        Database &base = fixture.folder.base();
        addDefinition(base, 1, {{QStringLiteral("Name"), QStringLiteral("A")}, {QStringLiteral("Title"), QStringLiteral("اول")}});
        addDefinition(base, 10, {{QStringLiteral("Name"), QStringLiteral("AB")}, {QStringLiteral("Title"), QStringLiteral("دوم")}});
        // Asking for 10 before 1 checks the lookup is exact, not the first name match.
        QCOMPARE(fixture.build(10)->document.title, QStringLiteral("دوم"));
        QCOMPARE(fixture.build(1)->document.title, QStringLiteral("اول"));
    }

    void pdfShowsNamesAndTotals()
    {
        Fixture fixture;
        const auto built = fixture.twoPartReport();
        QVERIFY(built);
        const QString path = fixture.folder.root() + QStringLiteral("/report.pdf");
        int pages = 0;
        QVERIFY(ReportPdf::write(built->document, path, nullptr, &pages));
        // Three rows must fit on one page.
        QCOMPARE(pages, 1);
        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext gave no text");
        for (const char *expected : {"احمدی", "مریم", "حسن", "مزايا", "حقوق پايه", "جمع ستونها", "پرويز پاكزاد"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // column totals: base pay, part-one total, insurance
        for (const char *total : {"12,500,000", "16,450,000", "600,000"})
            QVERIFY2(text.contains(QString::fromLatin1(total)), total);
        // the tax column sums to zero: its total cell stays empty, no "0" on the totals line
        const QStringList pageLines = text.split(u'\n');
        // Takes the first extracted line that holds the column-totals caption.
        const auto totals = std::find_if(pageLines.begin(), pageLines.end(),
                                         [](const QString &line) { return line.contains(QStringLiteral("جمع ستونها")); });
        QVERIFY(totals != pageLines.end());
        QVERIFY(totals->contains(QStringLiteral("12,500,000")));
        // Splitting into words checks for "0" as a word of its own, not as a digit inside
        // "12,500,000".
        QVERIFY(!totals->split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("0")));
    }

    // One page of three members, looked at as pictures: set DOLVIRA_REPORT_PAGES to a folder
    // to keep the PDF files there.
    void membersRenderTheirColumns_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("layout");
        // The changes are merged over twoPartDefinition, so an empty map keeps the GList2 shape.
        QTest::newRow("two parts") << QVariantMap{} << "GList2";
        // Clearing slot 9 and filling slot 5 gives F 5, which fits the portrait member.
        QTest::newRow("one part, portrait") << QVariantMap{{QStringLiteral("Multi_Parts"), false}, {QStringLiteral("HF9"), 0},
                                                          {QStringLiteral("HF5"), 5}} << "GList1_Portrate";
        // Filling slot 17 widens part one past what GList2 holds, giving GList4.
        QTest::newRow("four lines") << QVariantMap{{QStringLiteral("HF17"), 8}} << "GList4";
        QTest::newRow("personal details") << QVariantMap{{QStringLiteral("Employee_ID"), true}, {QStringLiteral("HF9"), 0},
                                                        {QStringLiteral("HF5"), 5}} << "GList1_DTL";
        QTest::newRow("132 columns") << QVariantMap{{QStringLiteral("Multi_Sum_Column"), true}} << "GList1_132";
    }
    void membersRenderTheirColumns()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, layout);
        Fixture fixture;
        Database &base = fixture.folder.base();
        base.execute(QStringLiteral("UPDATE DEPARTMENT SET Name = 'شركت صنايع غذايي گلستان', IdNumber = '10102345678'"));
        QVariantMap fields = twoPartDefinition();
        // QVariantMap::insert replaces values under keys already present, so the changes win.
        fields.insert(changes);
        fields[QStringLiteral("List_Date")] = true;
        fields[QStringLiteral("Report_Date")] = true;
        fields[QStringLiteral("IDNumber")] = true;
        addDefinition(base, 1, fields);
        // Two copies give six rows and a base-pay total of 25,000,000, which the text check
        // expects.
        addRows(base, 2);
        const auto built = fixture.build();
        QVERIFY(built);
        QCOMPARE(QString::fromLatin1(built->layout->name), layout);
        // Falls back to the fixture's folder when the variable is unset. Naming each file after
        // its layout keeps the data rows from overwriting each other.
        const QString folder = qEnvironmentVariable("DOLVIRA_REPORT_PAGES", fixture.folder.root());
        const QString path = folder + u'/' + layout + QStringLiteral(".pdf");
        int pages = 0;
        QVERIFY(ReportPdf::write(built->document, path, nullptr, &pages));
        QCOMPARE(pages, 1);
        const QString text = pdfText(path);
        for (const QString &expected : {QStringLiteral("شركت صنايع غذايي گلستان"), QStringLiteral("مهر ماه سال"),
                                        QStringLiteral("مزايا"), QStringLiteral("25,000,000")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    void csvHoldsTheSameTable()
    {
        Fixture fixture;
        const auto built = fixture.twoPartReport();
        QVERIFY(built);
        const QString path = fixture.folder.root() + QStringLiteral("/report.csv");
        QVERIFY(ReportCsv::write(built->document, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The UTF-8 byte-order mark must lead the file; readCsv drops it before parsing.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = readCsv(bytes);
        // One end total is in use, so exactly one row follows the column totals.
        QCOMPARE(rows.size(), 1 + 3 + 1 + 1);   // heading, people, column totals, one end total
        const QStringList &heading = rows[0];
        // Every record must be as wide as the heading, totals and end totals included.
        for (const QStringList &row : rows)
            QCOMPARE(row.size(), heading.size());
        // stacked values stand in columns of their own, each under its own heading
        const int base0 = int(heading.indexOf(Titles[0]));
        QVERIFY(base0 > 0);
        QCOMPARE(heading[base0 + 1], Titles[1]);
        // Each stacked pair is split into two columns in order: slot 1, slot 2, slot 3 and then
        // slot 4.
        QCOMPARE(heading[base0 + 2], QString());   // the empty slot 3
        QCOMPARE(heading[base0 + 3], Titles[3]);
        QCOMPARE(heading.last(), QStringLiteral("باقيمانده"));
        const QStringList &first = rows[1];
        QCOMPARE(first[0], QStringLiteral("1"));
        QVERIFY(first.contains(QStringLiteral("احمدی")));
        QCOMPARE(first[base0], QStringLiteral("5000000"));
        // The first person's remainder: 7,000,000 - 650,000.
        QCOMPARE(first.last(), QStringLiteral("6350000"));
        // account and insurance numbers are text a spreadsheet keeps whole; the employee number is a number
        const int handy = int(heading.indexOf(QStringLiteral("شماره كارمندي")));
        QVERIFY(handy > 0);
        // The employee number and the two formula-wrapped numbers stand in three adjacent columns.
        QCOMPARE(first.mid(handy, 3), (QStringList{QStringLiteral("101"), QStringLiteral("=\"4010101\""),
                                                    QStringLiteral("=\"77101\"")}));
        // totals are plain numbers under their columns; the caption stands first
        const QStringList &totals = rows[4];
        QCOMPARE(totals[0], QStringLiteral("جمع ستونها"));
        // The values 12,500,000 and 2,000,000 are written without digit grouping.
        QCOMPARE(totals[base0], QStringLiteral("12500000"));
        QCOMPARE(totals[base0 + 1], QStringLiteral("2000000"));
        QCOMPARE(totals[base0 + 2], QString());   // the empty slot has no figures
        // the end total of the tax (400,000 - 350,000 - 50,000) without a caption
        QCOMPARE(rows[5].mid(0, 3), (QStringList{QStringLiteral(":"), QStringLiteral("0"), QString()}));
    }

    // A work table write naming a field the table lacks, or a table that is not a work table,
    // is refused before a row goes; a sound one replaces the rows, numbered from 1.
    void workTableWriteRefusedKeepsRows()
    {
        Fixture fixture;
        Database &base = fixture.folder.base();
        addRows(base);
        // Table names come only from the literals below; the count is read from the single result
        // row.
        const auto count = [&base](const char *table) {
            Statement q = base.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
            q.step();
            return q.int64(0);
        };
        // Recorded before the writes, so a refused write can be shown to have left Employee
        // untouched.
        const int64_t employees = count("Employee");
        // One row: handy code 7, then text values in the order of the text field names, then
        // amounts in the order of the amount fields.
        const std::vector<PrintRowStore::Row> rows{{7, {QStringLiteral("رضا")}, {Amount::fromWhole(12)}}};
        const QStringList first{QStringLiteral("First_Name")};
        // FT33 is not a ListPrint field, so replace throws before deleting anything and the three
        // earlier rows stay.
        QVERIFY_THROWS_EXCEPTION(StorageError, PrintRowStore::replace(base, QStringLiteral("ListPrint"), first, {QStringLiteral("FT33")}, rows));
        QVERIFY_THROWS_EXCEPTION(StorageError, PrintRowStore::replace(base, QStringLiteral("Employee"), first, {}, {}));
        QCOMPARE(count("ListPrint"), 3);
        QCOMPARE(count("Employee"), employees);

        // This write replaces the three earlier rows. AutoCode and Row restart at 1 whatever the
        // handy code.
        PrintRowStore::replace(base, QStringLiteral("ListPrint"), first, {QStringLiteral("FT1")}, rows);
        Statement q = base.prepare(QStringLiteral("SELECT AutoCode, Row, HandyCode, First_Name, FT1 FROM ListPrint"));
        QVERIFY(q.step());
        QCOMPARE(q.int64(0), int64_t(1));
        QCOMPARE(q.int64(1), int64_t(1));
        QCOMPARE(q.int64(2), int64_t(7));
        QCOMPARE(q.text(3), QStringLiteral("رضا"));
        QCOMPARE(q.amount(4), Amount::fromWhole(12));
        // Only the one written row remains.
        QVERIFY(!q.step());
    }

    void unwritableCsvLeavesNothing()
    {
        Fixture fixture;
        addDefinition(fixture.folder.base(), 1, twoPartDefinition());
        // No ListPrint rows are written, and the build still succeeds.
        const auto built = fixture.build();
        QVERIFY(built);
        // The parent folder does not exist, so the file cannot be created.
        const QString path = fixture.folder.root() + QStringLiteral("/missing/report.csv");
        QString error;
        QVERIFY(!ReportCsv::write(built->document, path, &error));
        QVERIFY(!error.isEmpty());
        // A failed write must leave no partial file behind.
        QVERIFY(!QFile::exists(path));
    }
};

DOLVIRA_TEST_CLASS(ListPrintReportTest)

#include "ListPrintReportTest.moc"
