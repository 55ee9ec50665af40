/*
 * Tests the report engine from layout arithmetic through to finished PDF files. The fixture
 * `smallReport()` builds a three-employee payroll document, and most tests vary it before handing
 * it to the engine. Pagination, totals, forms and page frames are checked directly on their
 * helpers. Everything else goes through `ReportPdf::write`, and the result is read back with the
 * `pdfText` and `pdfFirstPage` support helpers. `FaultPoints` holds a process-wide hook, so any
 * test that sets one must clear it before the next test runs.
 */
#include "support/PdfPage.h"
#include "support/PdfText.h"
#include "reports/PdfBaseLetters.h"
#include "reports/ReportPagination.h"
#include "reports/PageFrame.h"
#include "reports/ReportFormPainter.h"
#include "reports/ReportPainter.h"
#include "reports/ReportTablePainter.h"
#include "reports/ReportPdf.h"
#include "reports/ReportTotals.h"
#include "storage/FaultPoints.h"
#include "support/TestRegistry.h"

#include <cerrno>

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three employees, one part of two stacked columns plus its total.
ReportDocument smallReport()
{
    // Every cell has two stacked lines here (depth 2). The first two columns sum to 2500 twips and
    // the whole table to 5500 twips, the width the narrow-report test gives the page.
    ReportDocument document;
    document.organisation = QStringLiteral("شركت نمونه");
    document.title = QStringLiteral("ليست حقوق");
    document.period = QStringLiteral("فروردين 1401");
    document.captions = {{QStringLiteral(":تاريخ چاپ گزارش"), QStringLiteral("1401/02/05")}};
    document.depth = 2;
    // Each column is its list of stacked titles, a width in twips and two flags. The two amount
    // columns set the first flag and the name column clears both. Totals follow that first flag,
    // which is why the row-number column shows no total.
    document.columns = {{{QStringLiteral("رديف")}, 500, false, true},
                        {{QStringLiteral("نام خانوادگي"), QStringLiteral("نام")}, 2000, false, false},
                        {{QStringLiteral("حقوق پايه"), QStringLiteral("اضافه كار")}, 1500, true, true},
                        {{QStringLiteral("جمع كل")}, 1500, true, true}};
    // Each group carries a caption and a pair of column indices, 0–1 and 2–3, over the four
    // columns above.
    document.groups = {{QStringLiteral("مشخصات كارمندان"), 0, 1}, {QStringLiteral("بخش اول"), 2, 3}};
    // The amounts are whole units in 64-bit integers. The total column is computed here as base
    // plus extra rather than by the engine, so the expected totals can be checked by hand.
    const struct { const char *family, *first; int64_t base, extra; } people[] = {
        {"احمدی", "علی", 5000000, 1200000}, {"رضایی", "مریم", 4500000, 0}, {"کریمی", "حسن", 3000000, 800000}};
    int row = 0;
    for (const auto &p : people) {
        const Amount base = Amount::fromWhole(p.base), extra = Amount::fromWhole(p.extra);
        // Each row is one list of values per column, one value per stacked line, in the same
        // column order as `document.columns`.
        document.rows.push_back({{ReportValue::ofText(QString::number(++row))},
                                 {ReportValue::ofText(QString::fromUtf8(p.family)), ReportValue::ofText(QString::fromUtf8(p.first))},
                                 {ReportValue::ofAmount(base), ReportValue::ofAmount(extra)},
                                 {ReportValue::ofAmount(Amount::fromWhole(p.base + p.extra))}});
    }
    // Two signatories, each given as a role and a name, to be printed in the report footer.
    document.signatories = {{QStringLiteral("حسابدار"), QStringLiteral("پرويز")}, {QStringLiteral("مدير"), QStringLiteral("سارا")}};
    return document;
}

} // namespace

class ReportEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void paginates_data()
    {
        // Each data row gives a row count, a uniform row height, a footer height and the expected
        // number of rows on each page, with the footer always on the last page.
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("row");
        QTest::addColumn<double>("footer");
        QTest::addColumn<QList<int>>("perPage");   // rows on each page; the footer on the last
        // 100 points for rows on each page: 10 rows of 10, or 15 rows of 6.5
        const double fifteenth = 6.5;
        // An empty report still produces one page, because the footer needs somewhere to be
        // printed.
        QTest::newRow("no rows: one page with the footer") << 0 << 10.0 << 30.0 << QList<int>{0};
        QTest::newRow("one row") << 1 << 10.0 << 30.0 << QList<int>{1};
        QTest::newRow("fits one page with the footer") << 7 << 10.0 << 30.0 << QList<int>{7};
        // With 17 rows of 10, the second page holds 7 rows (70 points) plus the 30-point footer,
        // exactly 100 points, so nothing moves.
        QTest::newRow("exactly room for the footer") << 17 << 10.0 << 30.0 << QList<int>{10, 7};
        // the footer does not fit below the last row: the last two rows go over with it
        QTest::newRow("full page") << 10 << 10.0 << 30.0 << QList<int>{8, 2};
        // After a full first page, 8 rows plus the footer need 110 points. Two rows go over with
        // the footer, leaving 6 on the second page.
        QTest::newRow("8 rows on the last page") << 18 << 10.0 << 30.0 << QList<int>{10, 6, 2};
        // Fifteen rows of 6.5 take 97.5 points, so the 30-point footer cannot join them. Two rows
        // go with it, as in the full-page case.
        QTest::newRow("15 rows at 15 a page") << 15 << fifteenth << 30.0 << QList<int>{13, 2};
        // 300 rows make 20 full pages of 15. The twentieth page gives up two rows, so there are 19
        // pages of 15, then 13, then 2.
        QList<int> threeHundred(19, 15);
        threeHundred << 13 << 2;
        QTest::newRow("300 rows at 15 a page") << 300 << fifteenth << 30.0 << threeHundred;
        // room for one row beside the footer: one goes over
        QTest::newRow("one row beside a tall footer") << 20 << 10.0 << 85.0 << QList<int>{10, 9, 1};
        // a page holds two rows, and one of them fits beside the footer
        QTest::newRow("two rows a page") << 4 << 50.0 << 40.0 << QList<int>{2, 1, 1};
        // a footer as tall as a page shares it with no row
        QTest::newRow("footer as tall as a page") << 3 << 10.0 << 100.0 << QList<int>{3, 0};
    }
    void paginates()
    {
        QFETCH(int, rows);
        QFETCH(double, row);
        QFETCH(double, footer);
        QFETCH(QList<int>, perPage);
        // Subtracting the first three heights (50 and 10) from 160 leaves the 100 points of row
        // space that the data rows are worked out against.
        ReportPagination::Heights heights{160, 50, 10, row, footer};
        const std::vector<ReportPagination::Page> pages = ReportPagination::paginate(rows, heights);
        // Checking the page count first means the indexed loop below never reads past the end of
        // `pages`.
        QCOMPARE(int(pages.size()), perPage.size());
        int first = 0;
        for (int index = 0; index < perPage.size(); ++index) {
            const ReportPagination::Page &page = pages[size_t(index)];
            // every row once, in order
            QCOMPARE(page.firstRow, first);
            QCOMPARE(page.rowCount, perPage[index]);
            // Only the last page carries the report footer.
            QCOMPARE(page.reportFooter, index == perPage.size() - 1);
            // no page holds more rows than fit, with the footer's room on the last
            const double used = page.rowCount * row + (page.reportFooter ? footer : 0);
            // A page with no rows that holds only the footer may exceed 100 points, so a footer
            // taller than the row space still gets a page.
            QVERIFY2(used <= 100 + 1e-9 || (page.rowCount == 0 && page.reportFooter), qPrintable(QString::number(used)));
            first += perPage[index];
        }
        // The per-page counts must add up to every row, so no row is dropped or duplicated.
        QCOMPARE(first, rows);
    }

    void aRowTallerThanThePageStillAdvances()
    {
        // Only 10 points of row space remain (100 − 90 − 0), less than one 50-point row. Even so,
        // `rowsPerPage` returns 1, so pagination still makes progress.
        ReportPagination::Heights heights{100, 90, 0, 50, 0};
        QCOMPARE(ReportPagination::rowsPerPage(heights), 1);
        const std::vector<ReportPagination::Page> pages = ReportPagination::paginate(3, heights);
        // No row fits beside even a zero-height footer in 10 points, so the footer gets a fourth
        // page of its own.
        QCOMPARE(int(pages.size()), 4);   // a row a page, then the footer alone
        QCOMPARE(pages[2].firstRow, 2);
        QCOMPARE(pages[2].rowCount, 1);
    }

    // Two full pages of rows: the totals go to a third page with the last rows, never alone.
    void theTotalsPageCarriesTheLastRows()
    {
        // The row capacity is worked out from the real page frame, so that the test fills exactly
        // two pages whatever the paper size and margins are.
        ReportDocument document = smallReport();
        QTemporaryDir dir;
        // The probe writer is never painted on. It only reports the content height that
        // `PageFrame` produces for this document's page settings.
        QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
        PageFrame(document.page).applyTo(probe);
        const double content = probe.pageLayout().paintRect(QPageLayout::Point).height();
        const int perPage = ReportPagination::rowsPerPage(ReportTablePainter(document).heights(content));
        const ReportDocument::Row row = document.rows.front();
        // Filling exactly `2 * perPage` rows forces the case where the footer cannot join the last
        // full page.
        document.rows.assign(size_t(2 * perPage), row);
        // The name cells of the second-to-last and last rows are relabelled, so their position can
        // be found in the extracted text.
        document.rows[document.rows.size() - 2][1][0].text = QStringLiteral("ماقبل");
        document.rows.back()[1][0].text = QStringLiteral("آخرين");
        const QString path = dir.filePath(QStringLiteral("pages.pdf"));
        int pages = 0;
        // The fourth argument receives the page count, and passing `nullptr` for the error means
        // the error text is not wanted.
        QVERIFY(ReportPdf::write(document, path, nullptr, &pages));
        QCOMPARE(pages, 3);
        // `pdfText` extracts a page range, given as first and last page, inclusive.
        const QString second = pdfText(path, 2, 2), third = pdfText(path, 3, 3);
        QVERIFY2(third.contains(QStringLiteral("جمع ستونها")), qPrintable(third));
        QVERIFY2(third.contains(QStringLiteral("ماقبل")) && third.contains(QStringLiteral("آخرين")), qPrintable(third));
        QVERIFY(!second.contains(QStringLiteral("جمع ستونها")));
        QVERIFY(!second.contains(QStringLiteral("آخرين")));
    }

    void totalsPerStackedLine()
    {
        ReportDocument document = smallReport();
        // 6000 ticks add 0.6, so the base column sums to 12,500,000.6 and should print as
        // "12,500,001".
        document.rows[1][2][0] = ReportValue::ofAmount(Amount::fromTicks(Amount::Scale * 4500000 + 6000));   // 4,500,000.6
        const std::vector<QStringList> totals = ReportTotals::columnTotals(document);
        // There is one entry per stacked line even for a one-title column, and both are empty
        // because this column is not totalled.
        QCOMPARE(totals[0], (QStringList{QString(), QString()}));   // row numbers are not summed
        // The extra column sums to 1,200,000 + 0 + 800,000 = 2,000,000.
        QCOMPARE(totals[2], (QStringList{QStringLiteral("12,500,001"), QStringLiteral("2,000,000")}));
        // The total column is not touched by this change: 6,200,000 + 4,500,000 + 3,800,000 =
        // 14,500,000.
        QCOMPARE(totals[3].first(), QStringLiteral("14,500,000"));
    }

    void zeroTotalPrintsNothing()
    {
        ReportDocument document = smallReport();
        // Every extra value is set to a default `Amount`, which this test treats as zero, so the
        // stacked line sums to zero.
        for (ReportDocument::Row &row : document.rows)
            row[2][1] = ReportValue::ofAmount(Amount());
        // A zero sum prints as an empty string rather than "0".
        QCOMPARE(ReportTotals::columnTotals(document)[2][1], QString());
    }

    void pdfHoldsNamesAndTotals()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        int pages = 0;
        // `error` is printed on failure so that the reason for the failure shows in the test log.
        QVERIFY2(ReportPdf::write(smallReport(), path, &error, &pages), qPrintable(error));
        QCOMPARE(pages, 1);
        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString &expected : {QStringLiteral("مریم"), QStringLiteral("کریمی"), QStringLiteral("شركت نمونه"),
                                        QStringLiteral("12,500,000"), QStringLiteral("2,000,000"), QStringLiteral("14,500,000"),
                                        QStringLiteral("جمع ستونها"), QStringLiteral("صفحه")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + text));
        // only the target remains in the folder: the temporary name was renamed
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
        // the rewritten maps and table leave a sound file
        QProcess check;
        // This runs the external `qpdf` tool on the output, which must be found on the path.
        check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        // `waitForFinished` is given a 60-second limit, so a hung checker fails the test rather
        // than stalling it.
        QVERIFY(check.waitForFinished(60000));
        // A non-zero exit means `qpdf` found a structural problem, and its report becomes the
        // failure message.
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }

    // Each form a ToUnicode map takes (one code, a range counting up, a range listed) gives the
    // base letters; a ligature's letters as its glyph stands in right-to-left text.
    void mapsGiveBaseLetters_data()
    {
        QTest::addColumn<QByteArray>("mapping");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one medial meem") << QByteArray("1 beginbfchar\n<0005> <FEE4>\nendbfchar") << QByteArray("<0005> <0645>");
        // Code 0012 is two steps into a range starting at FE8D, so it maps to FE8F, which folds to
        // beh 0628.
        QTest::newRow("a range counting up") << QByteArray("1 beginbfrange\n<0010> <0012> <FE8D>\nendbfrange")
                                             << QByteArray("<0012> <0628>");   // FE8F: beh
        QTest::newRow("lam-alef in a listed range")
            << QByteArray("1 beginbfrange\n<0001> <0003> [<0041> <FEFB> <FDFC>]\nendbfrange") << QByteArray("<0002> <06270644>");
        QTest::newRow("the rial sign stays") << QByteArray("1 beginbfrange\n<0001> <0003> [<0041> <FEFB> <FDFC>]\nendbfrange")
                                             << QByteArray("<0003> <FDFC>");
        QTest::newRow("a plain letter stays") << QByteArray("1 beginbfrange\n<0001> <0003> [<0041> <FEFB> <FDFC>]\nendbfrange")
                                              << QByteArray("<0001> <0041>");
        QTest::newRow("a spacing mark form") << QByteArray("1 beginbfchar\n<0020> <FE7C>\nendbfchar") << QByteArray("<0020> <0651>");
        QTest::newRow("Persian keheh") << QByteArray("1 beginbfchar\n<0030> <FB91>\nendbfchar") << QByteArray("<0030> <06A9>");
    }

    void mapsGiveBaseLetters()
    {
        QFETCH(QByteArray, mapping);
        QFETCH(QByteArray, expected);
        // The mapping under test is wrapped in a complete CMap resource, so that `foldedCMap` sees
        // the same framing it meets inside a real PDF.
        const QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n1 begincodespacerange\n<0000> <FFFF>\n"
                                "endcodespacerange\n" + mapping + "\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        // `foldedCMap` returns the rewritten CMap as a new byte array.
        const QByteArray folded = PdfBaseLetters::foldedCMap(cmap);
        QVERIFY2(folded.contains(expected), folded.constData());
        // Everything up to the codespace range must come through unchanged, with only the mapping
        // sections rewritten.
        QVERIFY(folded.startsWith(cmap.left(cmap.indexOf("endcodespacerange"))));
        QVERIFY(folded.endsWith("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n"));
        // Input without CMap structure yields an empty result.
        QVERIFY(PdfBaseLetters::foldedCMap("no map at all").isEmpty());
    }

    // The maps are rewritten in the temporary file: when that fails, the file already there stays.
    void aFailedRewriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
        existing.close();
        // The hook fails only the `Write` step, with `EIO`, and returns 0 to let every other step
        // go ahead.
        FaultPoints::setHook([](FaultPoints::Step step, const QString &) { return step == FaultPoints::Step::Write ? EIO : 0; });
        QString error;
        const bool written = ReportPdf::write(smallReport(), path, &error);
        // The hook is cleared before any assertion. A failing `QVERIFY` returns at once, and
        // clearing later would leave the hook set for the tests that follow.
        FaultPoints::setHook(nullptr);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("old"));
        // Apart from the target, the folder must be empty, so the temporary file was removed after
        // the failure.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    }

    // A file laid out otherwise than Qt writes it today is left exactly as it is, and said so,
    // so that a newer Qt still prints; only a failed read or write fails the printout.
    void anUnknownLayoutIsLeftAsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        // This content has objects but neither a cross-reference table nor `startxref`.
        QTest::newRow("no cross-reference at all") << QByteArray("%PDF-1.4\n1 0 obj\n<< >>\nendobj\n%%EOF\n");
        // This content has a `startxref` pointing at an XRef stream rather than a classic table.
        QTest::newRow("a cross-reference stream") << QByteArray("%PDF-1.5\n1 0 obj\n<< /Type /XRef >>\nstream\nxx\nendstream\nendobj\nstartxref\n9\n%%EOF\n");
    }

    void anUnknownLayoutIsLeftAsWritten()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        QString why;
        // The outcome is `LeftAsWritten`, not a failure, and `why` receives an explanation.
        QCOMPARE(PdfBaseLetters::rewrite(path, &why), PdfBaseLetters::Outcome::LeftAsWritten);
        QVERIFY(!why.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    // A report narrower than the paper keeps its heading, page number and signatures over the
    // table: nothing is printed left of the table's left-hand edge.
    void aNarrowReportKeepsEverythingOverItsTable()
    {
        ReportDocument document = smallReport();
        // 5500 twips is 275 points, the sum of the column widths, so the page is exactly as wide
        // as the table.
        document.page.widthTwips = 5500;   // the columns' own width, well inside the paper
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("narrow.pdf"));
        QVERIFY(ReportPdf::write(document, path));
        // The page is rendered at 72 dots per inch, so one pixel is one point and the table should
        // be about 275 pixels wide.
        const QImage page = pdfFirstPage(path, 72);
        QVERIFY(!page.isNull());
        const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
        // the table's rules are the longest dark runs across the page
        int tableLeft = page.width(), widest = 0, leftmostInk = page.width();
        // Each pixel row records how many dark pixels it has and where the first one is. The
        // leftmost ink over all rows is tracked alongside.
        for (int y = 0; y < page.height(); ++y) {
            int count = 0, first = -1;
            for (int x = 0; x < page.width(); ++x)
                if (dark(x, y)) {
                    ++count;
                    first = first < 0 ? x : first;
                }
            if (first >= 0)
                leftmostInk = std::min(leftmostInk, first);
            // The row with the most dark pixels is taken to be a horizontal rule, and its first
            // dark pixel marks the table's left edge.
            if (count > widest) {
                widest = count;
                tableLeft = first;
            }
        }
        // More than 200 dark pixels in one row confirms that a rule was found, not a line of text.
        QVERIFY(widest > 200);   // 275 points wide
        // One pixel of slack allows for anti-aliasing at the table's edge.
        QVERIFY2(leftmostInk >= tableLeft - 1, qPrintable(QStringLiteral("ink at %1, table from %2").arg(leftmostInk).arg(tableLeft)));
    }

    // A lone title too wide for its narrow column takes the cell's second line, whole words on
    // each, instead of being set smaller and cut.
    void aLongTitleIsBrokenBetweenWords()
    {
        ReportDocument document = smallReport();
        // The added column is 700 twips (35 points) wide, carries one three-word title and has its
        // flags set like the amount columns.
        document.columns.push_back({{QStringLiteral("بيمه تامين اجتماعی")}, 700, true, true});
        for (ReportDocument::Row &row : document.rows)
            row.push_back({ReportValue::ofAmount(Amount::fromWhole(250000))});
        // 5500 + 700 = 6200 twips, the new total width of the columns.
        document.page.widthTwips = 6200;   // the columns at their own widths: 35 points for the new one
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("titles.pdf"));
        QVERIFY(ReportPdf::write(document, path));
        const QString text = pdfText(path);
        for (const QString &word : {QStringLiteral("بيمه"), QStringLiteral("تامين"), QStringLiteral("اجتماعی")})
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" missing from:\n") + text));
        // U+2026 is the horizontal ellipsis that a shortened title would show.
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    }

    void manyRowsGiveManyNumberedPages()
    {
        ReportDocument document = smallReport();
        const ReportDocument::Row row = document.rows.front();
        // Two hundred copies of the first row, each with a base of 5,000,000.
        document.rows.assign(200, row);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.pdf"));
        int pages = 0;
        QVERIFY(ReportPdf::write(document, path, nullptr, &pages));
        QVERIFY(pages > 3);
        const QString text = pdfText(path);
        // The page label is counted, and the count must equal the page total reported by `write`.
        QCOMPARE(text.count(QStringLiteral("صفحه")), pages);   // a page number on every page
        QCOMPARE(text.count(QStringLiteral("جمع ستونها")), 1);   // the report footer only once
        // The base column's total should appear as 200 × 5,000,000.
        QVERIFY(text.contains(QStringLiteral("1,000,000,000")));   // 200 × 5,000,000
    }

    // A table and a form both stand on the document's own paper and margins, and both count
    // their pages through the same frame.
    void tablesAndFormsShareThePageFrame_data()
    {
        QTest::addColumn<bool>("form");
        QTest::addColumn<int>("orientation");
        QTest::newRow("table, portrait") << false << int(QPageLayout::Portrait);
        QTest::newRow("table, landscape") << false << int(QPageLayout::Landscape);
        QTest::newRow("form, portrait") << true << int(QPageLayout::Portrait);
        QTest::newRow("form, landscape") << true << int(QPageLayout::Landscape);
    }

    void tablesAndFormsShareThePageFrame()
    {
        QFETCH(bool, form);
        QFETCH(int, orientation);
        ReportDocument document = smallReport();
        // A5 paper with 400-twip side and bottom margins (20 points) and an 800-twip top margin
        // (40 points).
        document.page.size = QPageSize(QPageSize::A5);
        document.page.orientation = QPageLayout::Orientation(orientation);
        document.page.marginTwips = 400;
        document.page.topMarginTwips = 800;
        if (form) {
            ReportForm slip;
            slip.heading = QStringLiteral("شركت نمونه");
            slip.bandHeightTwips = 2400;
            slip.identity = {{QStringLiteral(":نام"), 0}};
            slip.lines = {{{{QStringLiteral("حقوق پايه"), 1, 1, true}}}};
            for (int k = 1; k <= 7; ++k)
                slip.bands.push_back({QStringLiteral("كارمند %1").arg(k), QString::number(k * 1000)});
            document.form = slip;
        }
        QTemporaryDir dir;
        QPdfWriter writer(dir.filePath(QStringLiteral("framed.pdf")));
        // `ReportPainter::paint` draws straight onto the writer and returns the number of pages it
        // made. There is no temporary file and no map rewrite, unlike `ReportPdf::write`.
        const int pages = ReportPainter(document).paint(writer);

        const QPageLayout expected = PageFrame(document.page).layout();
        QVERIFY(writer.pageLayout().pageSize().isEquivalentTo(expected.pageSize()));
        QCOMPARE(writer.pageLayout().orientation(), expected.orientation());
        const QMarginsF margins = writer.pageLayout().margins(QPageLayout::Point);
        // `QMarginsF` takes left, top, right, bottom, so only the top is 40 points.
        QCOMPARE(margins, QMarginsF(20, 40, 20, 20));
        const double content = expected.paintRect(QPageLayout::Point).height();
        // The form page count is the ceiling of 7 divided by `bandsPerPage`, worked out with
        // integer arithmetic. If `bandsPerPage` is 3, for example, (7 + 3 − 1) / 3 = 3 pages.
        if (form)
            QCOMPARE(pages, (7 + ReportFormPainter::bandsPerPage(*document.form, content) - 1)
                                / ReportFormPainter::bandsPerPage(*document.form, content));
        else
            QCOMPARE(pages, int(ReportPagination::paginate(3, ReportTablePainter(document).heights(content)).size()));
        QVERIFY(pages >= 1);
    }

    // A run of pages written apart is those pages as the whole printout has them: the same
    // rows, page numbers and totals; a span past the end keeps the last page.
    void aSpanWritesThosePagesOfTheWhole_data()
    {
        QTest::addColumn<bool>("form");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("painted");
        QTest::newRow("table, middle pages") << false << 2 << 3 << 2;
        QTest::newRow("table, the last page past the end") << false << 999 << 1000 << 1;
        QTest::newRow("form, middle pages") << true << 2 << 3 << 2;
        QTest::newRow("form, from the first page") << true << 0 << 1 << 1;
    }

    void aSpanWritesThosePagesOfTheWhole()
    {
        QFETCH(bool, form);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, painted);
        ReportDocument document = smallReport();
        if (form) {
            ReportForm slip;
            slip.heading = QStringLiteral("شركت نمونه");
            // Forty bands of 4000 twips (200 points) each, so the form runs to several pages and
            // has middle pages to select.
            slip.bandHeightTwips = 4000;
            slip.identity = {{QStringLiteral(":نام"), 0}};
            slip.lines = {{{{QStringLiteral("حقوق پايه"), 1, 1, true}}}};
            for (int k = 1; k <= 40; ++k)
                slip.bands.push_back({QStringLiteral("كارمند %1").arg(k), QString::number(k * 1000)});
            document.form = slip;
        } else {
            const ReportDocument::Row row = document.rows.front();
            // 150 table rows, each numbered with its own position, so that every page's text
            // differs from the others.
            document.rows.assign(150, row);
            for (size_t index = 0; index < document.rows.size(); ++index)
                document.rows[index][0][0].text = QString::number(index + 1);
        }
        QTemporaryDir dir;
        const QString whole = dir.filePath(QStringLiteral("whole.pdf")), part = dir.filePath(QStringLiteral("part.pdf"));
        int pages = 0, partPages = 0;
        QVERIFY(ReportPdf::write(document, whole, nullptr, &pages));
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        // `PageSpan` is given as first and last page, inclusive. The part's page count shows how
        // many pages the span actually covered.
        QVERIFY(ReportPdf::write(document, part, nullptr, &partPages, PageSpan{first, last}));
        QCOMPARE(partPages, painted);
        // Clamping shows where the part should begin. A first page of 0 starts at page 1, and 999
        // starts at the whole printout's last page.
        const int from = std::clamp(first, 1, pages);
        const QString expected = pdfText(whole, from, from + painted - 1);
        // Non-empty text guards against two empty extractions comparing equal.
        QVERIFY(!expected.trimmed().isEmpty());
        QCOMPARE(pdfText(part), expected);
    }

    void unwritableTargetLeavesNothing()
    {
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("report.pdf")));
        QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("old") == 3);
        existing.close();
        QString error;
        // a folder that is not there cannot take the temporary file
        QVERIFY(!ReportPdf::write(smallReport(), dir.filePath(QStringLiteral("gone/report.pdf")), &error));
        // The failure still reports a reason.
        QVERIFY(!error.isEmpty());
        // The parent folder still holds only the original file, so the failed write left nothing
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    }
};

// Registers the test class with the project's test registry.
DOLVIRA_TEST_CLASS(ReportEngineTest)

#include "ReportEngineTest.moc"
