/*
 * Checks how ListLayouts picks a print layout from a report definition's shape, what a named
 * layout sets for orientation and top margin, and how PrinterControl's orientation calls reach a
 * page. definition() fills the requested slots of a ReportDefinitionRow. Its shape() goes to
 * ListLayouts::choose, where a null result means nothing is printed. The paper checks fetch each
 * member by name through ListLayouts::byName. The orientation test replays a list of calls on a
 * fresh PrinterControl, reads PageDirection, then applies the control to a page that starts in
 * landscape.
 */
#include "reports/ListLayouts.h"
#include "reports/PrinterControl.h"
#include "reports/ReportDefinitionRow.h"
#include "support/TestRegistry.h"

#include <QtTest>

namespace {

// A definition with the given slots used; which columns they name does not matter to the choice.
ReportDefinitionRow definition(bool wide132, bool details, bool twoParts, QList<int> usedHf, QList<int> usedHs, bool sums)
{
    ReportDefinitionRow row;
    row.wide132 = wide132;
    row.details = details;
    row.twoParts = twoParts;
    // Slots are numbered from 1, so slot 1 lands at index 0. Any nonzero value marks a slot as
    // used; the 100 and 150 offsets keep hf and hs values apart.
    for (int slot : usedHf)
        row.hf[size_t(slot - 1)] = 100 + slot;
    for (int slot : usedHs)
        row.hs[size_t(slot - 1)] = 150 + slot;
    // Sums are marked only by filling the remainder; part sums stay unset.
    if (sums)
        row.remained = 190;
    return row;
}

// upTo(0) gives an empty list; upTo(3) gives 1, 2, 3.
QList<int> upTo(int last) { QList<int> used; for (int k = 1; k <= last; ++k) used << k; return used; }

} // namespace

class ListLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheLayout_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("details");
        QTest::addColumn<bool>("twoParts");
        QTest::addColumn<QList<int>>("hf");
        QTest::addColumn<QList<int>>("hs");
        QTest::addColumn<bool>("sums");
        QTest::addColumn<QString>("layout");   // empty: nothing is printed

        // Row names count the highest slot used: "F n" means hf slots 1 to n, "S n" hs slots 1 to
        // n.
        QTest::newRow("a new definition: 132 and details") << true << true << true << QList<int>{} << QList<int>{} << false << "";
        QTest::newRow("132, one part") << true << false << false << upTo(3) << QList<int>{} << true << "";
        // For two-part 132-column definitions, F 21 or S 13 give GList3_132 with or without sums.
        // F 10 or S 6 give GList2_132. F 8 with S 3 gives GList1_132 only when there are sums, and
        // nothing otherwise.
        QTest::newRow("132, F 21") << true << false << true << upTo(21) << upTo(2) << false << "GList3_132";
        QTest::newRow("132, S 13") << true << false << true << upTo(2) << upTo(13) << true << "GList3_132";
        QTest::newRow("132, F 8 S 3, no sums") << true << false << true << upTo(8) << upTo(3) << false << "";
        QTest::newRow("132, F 8 S 3, a sum") << true << false << true << upTo(8) << upTo(3) << true << "GList1_132";
        QTest::newRow("132, F 10") << true << false << true << upTo(10) << upTo(3) << true << "GList2_132";
        QTest::newRow("132, S 6") << true << false << true << upTo(9) << upTo(6) << true << "GList2_132";
        // With details, F up to 10 gives a _DTL member whether there are one or two parts and
        // however wide part two is. F 11 gives nothing.
        QTest::newRow("details, F 5, wide part two") << false << true << true << upTo(5) << upTo(20) << true << "GList1_DTL";
        QTest::newRow("details, F 6, one part") << false << true << false << upTo(6) << QList<int>{} << false << "GList2_DTL";
        QTest::newRow("details, F 10") << false << true << true << upTo(10) << upTo(1) << true << "GList2_DTL";
        QTest::newRow("details, F 11") << false << true << true << upTo(11) << upTo(1) << true << "";
        // One part: F 0 to 7 is the portrait member, 8 to 13 GList1_One, up to 26 GList2_One, and
        // 27 finds no layout.
        QTest::newRow("one part, nothing used") << false << false << false << QList<int>{} << QList<int>{} << false << "GList1_Portrate";
        QTest::newRow("one part, F 7") << false << false << false << upTo(7) << QList<int>{} << true << "GList1_Portrate";
        QTest::newRow("one part, F 8") << false << false << false << upTo(8) << QList<int>{} << true << "GList1_One";
        QTest::newRow("one part, F 13") << false << false << false << upTo(13) << QList<int>{} << true << "GList1_One";
        QTest::newRow("one part, F 26") << false << false << false << upTo(26) << QList<int>{} << true << "GList2_One";
        QTest::newRow("one part, F 27") << false << false << false << upTo(27) << QList<int>{} << true << "";
        // Only slots 1, 2 and 9 are filled, yet the choice matches a nine-column part one: the
        // highest used slot counts, not how many are filled.
        QTest::newRow("slots 1, 2, 9: F is 9") << false << false << true << QList<int>{1, 2, 9} << upTo(4) << true << "GList2";
        // The same shape without sums takes the _NS member.
        QTest::newRow("slots 1, 2, 9, no sums") << false << false << true << QList<int>{1, 2, 9} << upTo(4) << false << "GList2_NS";
        QTest::newRow("F 3, S 6") << false << false << true << upTo(3) << upTo(6) << true << "GList2";
        QTest::newRow("F 7, S 4, no sums") << false << false << true << upTo(7) << upTo(4) << false << "GList1";
        QTest::newRow("F 15") << false << false << true << upTo(15) << upTo(4) << true << "GList4";
        QTest::newRow("S 11, no sums") << false << false << true << upTo(3) << upTo(11) << false << "GList2_NS";
        // F 20 without sums still gives GList4 rather than an _NS member, so width is decided
        // before sums.
        QTest::newRow("F 20, no sums: width first") << false << false << true << upTo(20) << upTo(2) << false << "GList4";
        QTest::newRow("S 13") << false << false << true << upTo(2) << upTo(13) << true << "GList4";
    }
    void choosesTheLayout()
    {
        QFETCH(bool, wide);
        QFETCH(bool, details);
        QFETCH(bool, twoParts);
        QFETCH(QList<int>, hf);
        QFETCH(QList<int>, hs);
        QFETCH(bool, sums);
        QFETCH(QString, layout);
        // choose returns a pointer. A null pointer becomes an empty QString here, matching rows
        // that expect nothing to print.
        const ListLayout *chosen = ListLayouts::choose(definition(wide, details, twoParts, hf, hs, sums).shape());
        QCOMPARE(chosen ? QString::fromLatin1(chosen->name) : QString(), layout);
    }

    void membersPaperAndMargins_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("orientation");   // -1: left as the paper comes
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("margin");        // 0: no margin rule
        QTest::newRow("portrait member") << "GList1_Portrate" << int(QPageLayout::Portrait) << 16 << 0;
        QTest::newRow("GList1, 16 rows") << "GList1" << int(QPageLayout::Landscape) << 16 << 2200;
        QTest::newRow("GList1, 17 rows") << "GList1" << int(QPageLayout::Landscape) << 17 << 1200;
        QTest::newRow("GList2, no rows") << "GList2" << int(QPageLayout::Landscape) << 0 << 2200;
        QTest::newRow("GList2, 15 rows") << "GList2" << int(QPageLayout::Landscape) << 15 << 600;
        QTest::newRow("GList2_DTL, 32 rows") << "GList2_DTL" << int(QPageLayout::Landscape) << 32 << 2200;
        QTest::newRow("GList4 is unmarked") << "GList4" << int(QPageLayout::Landscape) << 16 << 0;
        QTest::newRow("132 columns") << "GList3_132" << -1 << 17 << 600;
    }
    void membersPaperAndMargins()
    {
        QFETCH(QString, layout);
        QFETCH(int, orientation);
        QFETCH(int, rows);
        QFETCH(int, margin);
        const ListLayout *member = ListLayouts::byName(layout);
        QVERIFY(member);
        // Members that keep the paper's orientation report -1, matching the data column's meaning.
        QCOMPARE(member->keepsOrientation() ? -1 : int(member->orientation()), orientation);
        // The margin depends on the row count. GList1 gives 2200 at 16 rows and 1200 at 17. GList2
        // gives 2200 at 0 rows and 600 at 15. A member without a rule gives 0. The width check
        // below converts points to twips (times 20) and subtracts two 600-twip side margins.
        QCOMPARE(member->ruledMarginTwips(rows), margin);
        // the wide paper holds the report's width inside its side margins, as it comes
        if (member->keepsOrientation())
            QVERIFY(member->pageSize().sizePoints().width() * 20 - 2 * 600 >= member->widthTwips);
    }

    void orientationOfTheJob_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("direction");
        // PageDirection reads 0 before any call, 1 for portrait and 2 for landscape. A reset turns
        // 0 or 2 into 1, and 1 into 2.
        QTest::newRow("fresh object") << QStringList{} << 0;
        QTest::newRow("reset on a fresh object: portrait") << QStringList{"reset"} << 1;
        QTest::newRow("landscape") << QStringList{"landscape"} << 2;
        QTest::newRow("reset after landscape: portrait") << QStringList{"landscape", "reset"} << 1;
        QTest::newRow("reset after portrait: landscape") << QStringList{"portrait", "reset"} << 2;
    }
    void orientationOfTheJob()
    {
        QFETCH(QStringList, calls);
        QFETCH(int, direction);
        PrinterControl control;
        for (const QString &call : calls) {
            if (call == QLatin1String("reset"))
                control.ReSetOrientation();
            else if (call == QLatin1String("landscape"))
                control.ChngOrientationLandscape();
            else
                control.ChngOrientationPortrait();
        }
        QCOMPARE(int(control.PageDirection), direction);
        // the job takes the orientation last set; before any call it keeps its own
        ReportDocument::Page page;
        // The page starts in landscape, so direction 0 (no call yet) shows up as landscape left in
        // place. Only direction 1 turns it portrait.
        page.orientation = QPageLayout::Landscape;
        control.applyTo(page);
        QCOMPARE(page.orientation, direction == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    }
};

DOLVIRA_TEST_CLASS(ListLayoutTest)

#include "ListLayoutTest.moc"
