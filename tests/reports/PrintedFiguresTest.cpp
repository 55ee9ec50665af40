/*
 * Checks that printed list reports keep every figure, total and title whole. For each layout from
 * ListLayouts::all(), one data-driven test stores a long organisation name, a month with long
 * column titles and a definition filling every slot. It then inserts two people whose
 * thirteen-digit figures give each column a different total. It builds the report, writes it with
 * ReportPdf::write and reads the text back with pdfText. Two smaller tests cover TextFit::fit with
 * a character-count measure and ReportTablePainter's choice of which totals to stagger.
 * TextFit::cutCount is a running counter, so tests compare it before and after rather than against
 * zero.
 */
#include "ListPrintFixture.h"
#include "reports/ListLayouts.h"
#include "reports/ListPrintReport.h"
#include "reports/PrintContext.h"
#include "reports/ReportTablePainter.h"
#include "reports/ReportPdf.h"
#include "reports/TextFit.h"
#include "support/PdfText.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ListPrintFixture;

namespace {

// Column titles as long as payroll offices name them, one of forty letters.
const QStringList LongTitles{QStringLiteral("حق بيمه سهم كارفرما تامين اجتماعي"), QStringLiteral("ساعات اضافه كار"),
                             QStringLiteral("كمك هزينه مسكن و خواربار و اياب و ذهاب كاركنان"), QStringLiteral("ماليات حقوق")};
const QString Organisation = QStringLiteral("شركت پژوهش و توسعه صنايع پتروشيمي و پالايش نفت خاورميانه ايرانيان");

// Row one of column k holds 9,876,543,210,987 - k and row two 123,456,789,012: the total of
// column k is 9,999,999,999,999 - k, thirteen digits, each total its own.
constexpr int64_t Big = 9876543210987;
constexpr int64_t Small = 123456789012;

// Inserts a comma every three digits, working leftward so earlier inserts do not shift later
// positions: 9999999999999 gets commas at 10, 7, 4 and 1 and becomes 9,999,999,999,999. Only
// non-negative totals are passed here.
QString grouped(int64_t whole)
{
    QString digits = QString::number(whole);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

} // namespace

class PrintedFiguresTest : public QObject
{
    Q_OBJECT

private slots:
    // Chooses the definition flags each layout is tried with. One-part layouts get none. Names
    // containing DTL get two parts, Part_Sum1 and Employee_ID. Names ending _132 add
    // Multi_Sum_Column, and names ending _NS get two parts without part sums. Every other layout
    // gets two parts with Part_Sum1 set to 1. DTL is tested first, so it also wins for a one-part
    // DTL layout.
    void thirteenDigitTotalsPrintWhole_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QVariantMap>("shape");
        const QVariantMap twoParts{{QStringLiteral("Multi_Parts"), true}, {QStringLiteral("Part_Sum1"), 1}};
        QVariantMap details = twoParts, wide = twoParts, oneNoSums{}, twoNoSums{{QStringLiteral("Multi_Parts"), true}};
        details[QStringLiteral("Employee_ID")] = true;
        wide[QStringLiteral("Multi_Sum_Column")] = true;
        for (const ListLayout &layout : ListLayouts::all()) {
            const QString name = QString::fromLatin1(layout.name);
            QVariantMap shape = layout.onePart() ? oneNoSums : twoParts;
            if (name.contains(QStringLiteral("DTL")))
                shape = details;
            else if (name.endsWith(QStringLiteral("_132")))
                shape = wide;
            else if (name.endsWith(QStringLiteral("_NS")))
                shape = twoNoSums;
            QTest::newRow(layout.name) << name << shape;
        }
    }

    // Every layout, filled in every slot with thirteen-digit figures and long titles, prints
    // each figure, total and title whole: nothing is cut, and pdftotext reads every figure back.
    void thirteenDigitTotalsPrintWhole()
    {
        QFETCH(QString, layout);
        QFETCH(QVariantMap, shape);
        const ListLayout &member = *ListLayouts::byName(layout);
        TestDataFolder folder;
        Database &base = folder.base();
        // Leaves the long organisation name as the only department row; the PDF text must later
        // contain it unbroken.
        base.execute(QStringLiteral("DELETE FROM DEPARTMENT"));
        insert(base, QStringLiteral("DEPARTMENT"), {{QStringLiteral("Name"), Organisation}});

        // part one takes column positions 1.., part two 101..
        QStringList titles;
        // Two hundred titles cycle through the four long ones; titles[0] is position 1 and gets
        // LongTitles[1], because position % 4 starts at 1.
        for (int position = 1; position <= 200; ++position)
            titles << LongTitles[position % LongTitles.size()];
        Database month = monthWithTitles(folder.root() + QStringLiteral("/month.db"), titles);
        QVariantMap definition = shape;
        definition[QStringLiteral("List_Date")] = true;
        definition[QStringLiteral("Title_Part1")] = QStringLiteral("مزايا و حقوق مستمر");
        definition[QStringLiteral("Title_Part2")] = QStringLiteral("كسور قانوني");
        // Every slot the layout offers is filled. Part-one slot n points at column position n and
        // part-two slot n at 100 + n, so every printed column carries a long title.
        for (int slot = 1; slot <= member.partOneSlots(); ++slot)
            definition[QStringLiteral("HF%1").arg(slot)] = slot;
        for (int slot = 1; slot <= member.partTwoSlots(); ++slot)
            definition[QStringLiteral("HS%1").arg(slot)] = 100 + slot;
        addDefinition(base, 1, definition);

        // Fields printed as figures, in the order that fixes k below. The sum fields exist only
        // where the layout prints totals, and SecondSum and Remained only on two-part layouts.
        QStringList figures;
        for (int slot = 1; slot <= member.partOneSlots(); ++slot)
            figures << QStringLiteral("FT%1").arg(slot);
        for (int slot = 1; slot <= member.partTwoSlots(); ++slot)
            figures << QStringLiteral("ST%1").arg(slot);
        if (member.totals != ListLayout::Totals::None)
            figures << QStringLiteral("FirstSum");
        if (member.totals != ListLayout::Totals::None && !member.onePart())
            figures << QStringLiteral("SecondSum") << QStringLiteral("Remained");
        for (int row = 1; row <= 2; ++row) {
            QVariantMap fields{{QStringLiteral("AutoCode"), row}, {QStringLiteral("Row"), row},
                               {QStringLiteral("Last_Name"), QStringLiteral("ميرزا محمدعلي زاده")},
                               {QStringLiteral("First_Name"), QStringLiteral("عبدالرضا")},
                               {QStringLiteral("HandyCode"), 12345}, {QStringLiteral("SaveNumber"), QStringLiteral("0102551234567")},
                               {QStringLiteral("Flow_Number"), QStringLiteral("0102551234567")},
                               {QStringLiteral("InsuranceNumber"), QStringLiteral("1234567890")},
                               {QStringLiteral("ID_Number"), QStringLiteral("0012345678")},
                               {QStringLiteral("Birth_Place"), QStringLiteral("كرمانشاه")},
                               {QStringLiteral("Father_Name"), QStringLiteral("غلامحسين")},
                               {QStringLiteral("Entry_Date"), QStringLiteral("1385/07/01")},
                               {QStringLiteral("Job_Name"), QStringLiteral("كارشناس ارشد مالي")}};
            // Row one gets Big - k, so field k holds 9876543210987 - k and no two fields share a
            // value. Row two gets Small everywhere, which makes each column total 9999999999999 -
            // k.
            for (qsizetype k = 0; k < figures.size(); ++k)
                fields[figures[k]] = figure(row == 1 ? Big - k : Small);
            insert(base, QStringLiteral("ListPrint"), fields);
        }

        // Builds from definition 1 and the month; the layout it resolves to must be the one this
        // data row is named for.
        const std::optional<ListPrintReport::Built> built = ListPrintReport::build(base, month, 1, PrintContext::of(folder.state, QStringLiteral("اسفند ماه سال 1402")));
        QVERIFY(built);
        QCOMPARE(QString::fromLatin1(built->layout->name), layout);
        // Read before writing: any text a painter has to cut while drawing the PDF raises the
        // counter and fails the comparison after write.
        const int cutsBefore = TextFit::cutCount();
        // set DOLVIRA_REPORT_PAGES to a folder to keep the PDF files there and look at them
        const QString path = qEnvironmentVariable("DOLVIRA_REPORT_PAGES", folder.root()) + u'/' + layout + QStringLiteral(".pdf");
        QString error;
        QVERIFY2(ReportPdf::write(built->document, path, &error), qPrintable(error));
        QCOMPARE(TextFit::cutCount(), cutsBefore);

        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        // Matches expected only where no digit or comma touches either end. So 9876543210987 is
        // not found inside a longer digit run, and a grouped total is not matched by a fragment of
        // another.
        const auto has = [&](const QString &expected) {
            return text.contains(QRegularExpression(QStringLiteral("(^|[^0-9,])") + QRegularExpression::escape(expected)
                                                    + QStringLiteral("($|[^0-9,])")));
        };
        // Each field k is checked twice: row one's value ungrouped, 9876543210987 for k = 0, and
        // its column total grouped, 9,999,999,999,999.
        for (qsizetype k = 0; k < figures.size(); ++k) {
            // values print as stored, totals grouped
            QVERIFY2(has(QString::number(Big - k)), qPrintable(figures[k] + QStringLiteral(" of row 1 not whole in:\n") + text));
            QVERIFY2(has(grouped(Big - k + Small)), qPrintable(figures[k] + QStringLiteral(" total not whole in:\n") + text));
        }
        // Set when a personal column shows a field ending in Number other than InsuranceNumber and
        // ID_Number. Among the inserted fields these are SaveNumber and Flow_Number, and both hold
        // 0102551234567. The && terms bind before ||, so once set the flag stays true.
        bool account = false;
        for (const ListLayout::PersonalColumn &column : member.personal)
            for (const ListLayout::Field &field : column.lines)
                account = account || QByteArray(field.name).endsWith("Number") && QByteArray(field.name) != "InsuranceNumber"
                    && QByteArray(field.name) != "ID_Number";
        if (account)
            QVERIFY2(has(QStringLiteral("0102551234567")), qPrintable(text));
        QVERIFY2(text.contains(Organisation), qPrintable(text));
        // titles may be broken between words, never inside one; nothing is elided
        for (const QString &title : LongTitles)
            for (const QString &word : title.split(u' '))
                QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" missing from:\n") + text));
        // Only DTL layouts are required to print this word.
        if (layout.contains(QStringLiteral("DTL")))
            QVERIFY2(text.contains(QStringLiteral("شناسنامه")), qPrintable(text));
        // Three dots anywhere in the extracted text fail the test, so elided titles are caught as
        // well as counted cuts.
        QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(text));
    }

    // The one fitting routine of both painters, with every letter one unit wide: whole when it
    // fits, then broken between words (the widest line as narrow as can be), then smaller; a
    // cut is the last resort and is counted.
    void textFitsBreaksShrinksAndReportsCuts_data()
    {
        // Each row gives the text, the width in character units, the most lines allowed, the lines
        // expected, whether the scale must fall below 1 and whether a cut must be reported.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << "aaa bbb" << 7.0 << 2 << QStringList{"aaa bbb"} << false << false;
        // Eleven characters in width 6 need two lines. The only split keeping both lines within 6
        // is after bb, giving 5 and 5.
        QTest::newRow("broken evenly") << "aa bb cc dd" << 6.0 << 2 << QStringList{"aa bb", "cc dd"} << false << false;
        QTest::newRow("three lines") << "aaaa bb cc dddd" << 5.0 << 3 << QStringList{"aaaa", "bb cc", "dddd"} << false << false;
        // Nine characters with no space cannot be broken, so the text stays on one line at a scale
        // of at most 8/9.
        QTest::newRow("a figure is not broken") << "1,234,567" << 8.0 << 2 << QStringList{"1,234,567"} << true << false;
        // With one line allowed, seven characters in width 6 shrink to a scale of at most 6/7,
        // about 0.857.
        QTest::newRow("one line shrinks") << "aaa bbb" << 6.0 << 1 << QStringList{"aaa bbb"} << true << false;
        // Seventeen unbreakable characters in width 8 would need a scale near 0.47. The lines
        // still hold the whole text, the scale stays at or above MinimumScale, and cut is set.
        QTest::newRow("past the smallest size") << "1,234,567,890,123" << 8.0 << 3 << QStringList{"1,234,567,890,123"} << true << true;
    }

    void textFitsBreaksShrinksAndReportsCuts()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(int, lines);
        QFETCH(QStringList, expected);
        QFETCH(bool, smaller);
        QFETCH(bool, cut);
        const int before = TextFit::cutCount();
        // Registered before fit, so the warning is expected; QTest also fails the row if no
        // matching warning is emitted.
        if (cut)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cut")));
        const TextFit::Fitted fitted = TextFit::fit(text, width, lines, [](const QString &part) { return double(part.size()); });
        QCOMPARE(fitted.lines, expected);
        QCOMPARE(fitted.scale < 1, smaller);
        QVERIFY(fitted.scale >= TextFit::MinimumScale);
        QCOMPARE(fitted.cut, cut);
        QCOMPARE(TextFit::cutCount(), before + (cut ? 1 : 0));
        // Only an uncut result must fit: each line's length times the scale stays within the
        // width.
        if (!cut)
            for (const QString &line : fitted.lines)
                QVERIFY(line.size() * fitted.scale <= width);
    }

    // Amounts that fit keep the plain band; thirteen-digit totals under ten-digit figures
    // stagger the totals alone, each whole at full size, and the report footer grows for it.
    void onlyWhatDoesNotFitTakesMoreRoom()
    {
        // A row-number column, a name column and fourteen amount columns. totalsLabelColumns = 2
        // gives the first two columns to the totals row's label.
        ReportDocument document;
        document.page.widthTwips = 16425;
        document.columns = {{{QStringLiteral("رديف")}, 650, false, true}, {{QStringLiteral("نام")}, 1500, false, false}};
        for (int k = 0; k < 14; ++k)
            document.columns.push_back({{QStringLiteral("حقوق پايه")}, 1100, true, true});
        document.totalsLabelColumns = 2;
        // Replaces all rows with count copies of one person holding amount in every amount column,
        // so each column total is count × amount.
        const auto rows = [&](int count, int64_t amount) {
            ReportDocument::Row row{{ReportValue::ofText(QStringLiteral("1"))}, {ReportValue::ofText(QStringLiteral("علی"))}};
            for (int k = 0; k < 14; ++k)
                row.push_back({ReportValue::ofAmount(Amount::fromWhole(amount))});
            document.rows.assign(size_t(count), row);
        };
        // 4 × 2,500,000 gives column totals of 10,000,000.
        rows(4, 2500000);
        const ReportTablePainter plain(document);
        QCOMPARE(plain.titleLines(), 1);
        QVERIFY(!plain.rowsStaggered());
        QVERIFY(!plain.totalsStaggered());
        QVERIFY(plain.totalsScale() >= 0.85);   // ten million: all totals a shade smaller, in their own cells

        rows(1000, 9876543210);   // totals of 9,876,543,210,000
        // Row height must not change: only the totals are staggered, and the extra room goes to
        // the report footer alone.
        const ReportTablePainter large(document);
        QVERIFY(!large.rowsStaggered());
        QVERIFY(large.totalsStaggered());
        QCOMPARE(large.totalsScale(), 1.0);
        QVERIFY(large.heights(500).reportFooter > plain.heights(500).reportFooter);
        QCOMPARE(large.heights(500).row, plain.heights(500).row);
    }
};

DOLVIRA_TEST_CLASS(PrintedFiguresTest)

#include "PrintedFiguresTest.moc"
