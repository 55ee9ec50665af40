/*
 * Checks the payslip report from stored data through to PDF text. PayslipFixture writes
 * definitions and payslips into a test base and month file. PayslipReport::build turns one
 * definition number into a Payslips value: a layout name, an optional orientation, the employee
 * codes, and a ReportForm of labelled boxes plus one band of printed strings per payslip.
 * ReportPdf::write and PayslipFiles::writePerEmployee render that value, and pdfText reads the
 * text back. Layout choice is also checked alone through PayslipLayout::choose, and page filling
 * through ReportFormPainter::bandsPerPage.
 */
#include "PayslipFixture.h"
#include "support/TestRegistry.h"

#include "reports/PayslipFiles.h"
#include "reports/PayslipLayout.h"
#include "reports/PayslipReport.h"
#include "reports/ReportFormPainter.h"
#include "reports/ReportPdf.h"
#include "reports/TextFit.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <set>

namespace {

// Every value a layout's boxes print, as indexes of the band values.
std::set<int> printedValues(const ReportForm &form)
{
    // A set, so a value printed by several boxes counts once; callers only ask whether a value is
    // printed at all.
    std::set<int> values;
    for (const ReportForm::Line &line : form.lines)
        for (const ReportForm::Box &box : line.boxes)
            values.insert(box.value);
    return values;
}

// Walks the lines in order and returns the first box printing the given band value, or null.
// Callers dereference the result without a check, so every value they ask for must be on the form.
const ReportForm::Box *boxWithValue(const ReportForm &form, int value)
{
    for (const ReportForm::Line &line : form.lines)
        for (const ReportForm::Box &box : line.boxes)
            if (box.value == value)
                return &box;
    return nullptr;
}

// Earnings and balances are keyed by slot, so {20, 800000} lands in FT1 + 19 and balance {3,
// 500000} in Rem1 + 2. The net 6,650,000 is 5,000,000 + 1,200,000 + 800,000 − 350,000.
PayslipFixture::Payslip ali()
{
    PayslipFixture::Payslip payslip;
    payslip.row = 1;
    payslip.first = QStringLiteral("علی");
    payslip.last = QStringLiteral("رضایی");
    payslip.code = 1001;
    payslip.earnings = {{1, 5000000}, {2, 1200000}, {20, 800000}};
    payslip.deductions = {{1, 350000}};
    payslip.balances = {{1, 12000000}, {3, 500000}};
    payslip.firstSum = 0;   // the definition names no total column
    payslip.secondSum = 350000;
    payslip.remained = 6650000;
    return payslip;
}

// A second employee with one earning and nothing else, used where a test needs a second band, page
// or file.
PayslipFixture::Payslip maryam()
{
    PayslipFixture::Payslip payslip;
    payslip.row = 2;
    payslip.first = QStringLiteral("مریم");
    payslip.last = QStringLiteral("کریمی");
    payslip.code = 1002;
    payslip.earnings = {{1, 4500000}};
    payslip.remained = 4500000;
    return payslip;
}

} // namespace

class PayslipReportTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin the layout rule. FishRTP is chosen at 20 earnings, or at 10 deductions even
    // with 3 earnings. FishRTP2 is chosen at 19 and 9, and with nothing at all. With print132 set,
    // FishRTP2_132 is chosen for both a wide and a narrow count.
    void layoutChoice_data()
    {
        QTest::addColumn<bool>("print132");
        QTest::addColumn<int>("earnings");
        QTest::addColumn<int>("deductions");
        QTest::addColumn<QString>("layout");
        QTest::newRow("20 earnings, 5 deductions") << false << 20 << 5 << "FishRTP";
        QTest::newRow("19 earnings, 9 deductions") << false << 19 << 9 << "FishRTP2";
        QTest::newRow("10 deductions") << false << 3 << 10 << "FishRTP";
        QTest::newRow("nothing") << false << 0 << 0 << "FishRTP2";
        QTest::newRow("132 columns, wide") << true << 32 << 24 << "FishRTP2_132";
        QTest::newRow("132 columns, narrow") << true << 1 << 0 << "FishRTP2_132";
    }

    // Only the chosen name is compared here; band heights and orientation are checked in
    // definitionWidthsChooseTheLayout.
    void layoutChoice()
    {
        QFETCH(bool, print132);
        QFETCH(int, earnings);
        QFETCH(int, deductions);
        QFETCH(QString, layout);
        QCOMPARE(PayslipLayout::choose(print132, earnings, deductions).name, layout);
    }

    // The definition's widths reach the choice: the last slot in use, not the count of slots.
    void definitionWidthsChooseTheLayout()
    {
        // The first number of each pair is the slot. Definition 1 uses earning slots 1 and 20 and
        // deduction slot 5, so it matches the "20 earnings, 5 deductions" row with only two
        // earning slots filled. Definition 2 uses earning slot 19 and deduction slot 9 and matches
        // the FishRTP2 row.
        PayslipFixture fixture;
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), false, {{1, 1}, {20, 3}}, {{5, 101}});
        fixture.addDefinition(2, QStringLiteral(" فيش  2"), false, {{19, 1}}, {{9, 101}});
        fixture.addPayslip(ali());
        const std::optional<Payslips> wide = PayslipReport::build(fixture.folder.base(), fixture.month, 1, fixture.print());
        const std::optional<Payslips> narrow = PayslipReport::build(fixture.folder.base(), fixture.month, 2, fixture.print());
        QVERIFY(wide && narrow);
        QCOMPARE(wide->layoutName, QStringLiteral("FishRTP"));
        QCOMPARE(narrow->layoutName, QStringLiteral("FishRTP2"));
        // Only the wide layout asks for landscape, and its 5625-twip band is 1.5 times the narrow
        // 3750.
        QCOMPARE(wide->orientation, std::optional(QPageLayout::Landscape));
        QCOMPARE(wide->document.form->bandHeightTwips, 5625);
        QCOMPARE(narrow->document.form->bandHeightTwips, 3750);
    }

    void documentFromTheWorkTable()
    {
        PayslipFixture fixture;
        // the first definition's name begins the second's: the number decides, not the name
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), false, {{1, 2}}, {});
        // Slot 3 maps to column 4, which has no title, and slot 4 maps to nothing; both cases are
        // checked blank below. The slogan is given with trailing spaces.
        fixture.addDefinition(12, QStringLiteral(" فيش  12"), false, {{1, 1}, {2, 2}, {3, 4}, {20, 3}}, {{1, 101}},
                              QStringLiteral("ماه مهرباني  "));
        fixture.addPayslip(ali());
        fixture.addPayslip(maryam());
        const std::optional<Payslips> payslips
            = PayslipReport::build(fixture.folder.base(), fixture.month, 12, fixture.print());
        QVERIFY(payslips);
        const ReportForm &form = *payslips->document.form;
        QCOMPARE(payslips->employeeCodes, (std::vector<int64_t>{1001, 1002}));
        QCOMPARE(form.heading, QStringLiteral("شركت نمونه"));
        QCOMPARE(form.period, QStringLiteral("فروردين ماه سال  1401"));
        // The slogan's trailing spaces are trimmed on the way to the form.
        QCOMPARE(form.slogan, QStringLiteral("ماه مهرباني"));
        // lines[2] and lines[4] end with the earnings and deductions totals checked below.
        QCOMPARE(form.lines.size(), size_t(3 + 2 + 1));

        // titles of the month's columns over the slots; an untitled column and an empty slot stay blank
        QCOMPARE(boxWithValue(form, PayslipValue::FT1)->label, QStringLiteral("حقوق پايه"));
        // Slot 20 of definition 12 maps to column 3, so FT1 + 19 carries column 3's title.
        QCOMPARE(boxWithValue(form, PayslipValue::FT1 + 19)->label, QStringLiteral("اضافه كار"));
        QCOMPARE(boxWithValue(form, PayslipValue::FT1 + 2)->label, QString());
        QCOMPARE(boxWithValue(form, PayslipValue::FT1 + 3)->label, QString());
        QCOMPARE(boxWithValue(form, PayslipValue::ST1)->label, QStringLiteral("بيمه"));
        QCOMPARE(form.lines[2].boxes.back().label, QStringLiteral("جمع حقوق و مزايا"));
        QCOMPARE(form.lines[4].boxes.back().label, QStringLiteral("جمع كسورات"));

        // balances: the named type, then blanks past a nameless type and past the last type
        QStringList balanceLabels;
        // Seven balance slots, of which only the first gets a name. Ali's balance in slot 3 still
        // prints, under an empty label.
        for (int slot = 0; slot < 7; ++slot)
            balanceLabels << boxWithValue(form, PayslipValue::Rem1 + slot)->label;
        QCOMPARE(balanceLabels, (QStringList{QStringLiteral(" مانده وام مسكن"), {}, {}, {}, {}, {}, {}}));
        QCOMPARE(boxWithValue(form, PayslipValue::Remained)->label, QStringLiteral("خالص پرداختي"));

        // bands holds one vector of strings per payslip, in the order of employeeCodes, indexed by
        // PayslipValue.
        const std::vector<QString> &first = form.bands[0];
        QCOMPARE(first[PayslipValue::FirstName], QStringLiteral("علی"));
        QCOMPARE(first[PayslipValue::Row], QStringLiteral("1"));
        // Amounts print with thousands separators: 5000000 becomes 5,000,000.
        QCOMPARE(first[PayslipValue::FT1], QStringLiteral("5,000,000"));
        QCOMPARE(first[PayslipValue::FT1 + 19], QStringLiteral("800,000"));
        QCOMPARE(first[PayslipValue::FirstSum], QString());   // a zero total prints as nothing
        QCOMPARE(first[PayslipValue::Rem1 + 2], QStringLiteral("500,000"));   // printed under an empty label
        QCOMPARE(form.bands[1][PayslipValue::LastName], QStringLiteral("کریمی"));
        QCOMPARE(form.bands[1][PayslipValue::Row], QStringLiteral("2"));
    }

    void counterfoilLayoutDropsTheSlotsItHasNot()
    {
        PayslipFixture fixture;
        // Earning slots 23, 24 and 32 and deduction slots 15 and 16 straddle the 132-column
        // layout's limits. A slogan is given even though this layout ends up printing none.
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), true, {{1, 1}, {23, 2}, {24, 3}, {32, 3}}, {{15, 101}, {16, 102}},
                              QStringLiteral("شعار"));
        fixture.addPayslip(ali());
        const std::optional<Payslips> payslips
            = PayslipReport::build(fixture.folder.base(), fixture.month, 1, fixture.print());
        QVERIFY(payslips);
        QCOMPARE(payslips->layoutName, QStringLiteral("FishRTP2_132"));
        QVERIFY(!payslips->orientation);   // the printer's orientation is left alone
        const ReportForm &form = *payslips->document.form;
        // The layout keeps earning slots up to 23 and deduction slots up to 15. Slots past those
        // are left off the form while the build still succeeds.
        const std::set<int> values = printedValues(form);
        QVERIFY(values.count(PayslipValue::FT1 + 22));    // FT23
        QVERIFY(!values.count(PayslipValue::FT1 + 23));   // FT24
        QVERIFY(!values.count(PayslipValue::FT1 + 31));   // FT32
        QVERIFY(values.count(PayslipValue::ST1 + 14));    // ST15
        QVERIFY(!values.count(PayslipValue::ST1 + 15));   // ST16
        // The counterfoil has its own height, and its last box prints the net amount.
        QVERIFY(form.counterfoilTwips > 0);
        QCOMPARE(form.counterfoil.back().value, int(PayslipValue::Remained));
        // This layout prints no slogan and no background, whatever the definition holds.
        QVERIFY(form.slogan.isEmpty());
        QVERIFY(form.background.isNull());
    }

    void unknownDefinitionBuildsNothing()
    {
        PayslipFixture fixture;
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), false, {{1, 1}}, {});
        QString error;
        // Definition 2 was never added, so build returns no value and fills the error text.
        QVERIFY(!PayslipReport::build(fixture.folder.base(), fixture.month, 2, fixture.print(), &error));
        QVERIFY(!error.isEmpty());
        // a month file without its titles cannot be printed either
        Database empty(fixture.dir.filePath(QStringLiteral("empty.db")), Database::Mode::Create);
        QVERIFY(!PayslipReport::build(fixture.folder.base(), empty, 1, fixture.print(), &error));
    }

    // The rows pin where the next band stops fitting. 3750-twip bands give three a page at height
    // 565 but only two at 564. A band taller than the page still gets a page of its own, so the
    // count never falls to zero.
    void bandsNeverSplitAcrossPages_data()
    {
        QTest::addColumn<int>("bandTwips");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<int>("perPage");
        QTest::newRow("two large payslips on landscape A4") << 5625 << 565.0 << 2;
        QTest::newRow("three small ones") << 3750 << 565.0 << 3;
        QTest::newRow("just short of three") << 3750 << 564.0 << 2;
        QTest::newRow("taller than the page") << 20000 << 565.0 << 1;
    }

    void bandsNeverSplitAcrossPages()
    {
        QFETCH(int, bandTwips);
        QFETCH(double, pageHeight);
        QFETCH(int, perPage);
        ReportForm form;
        form.bandHeightTwips = bandTwips;
        QCOMPARE(ReportFormPainter::bandsPerPage(form, pageHeight), perPage);
    }

    void pdfHoldsNamesTotalsAndSlogan()
    {
        PayslipFixture fixture;
        // Earning slot 20 makes this the wide FishRTP layout, whose 5625-twip band fits two
        // payslips on the page, so three payslips take two pages.
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), false, {{1, 1}, {2, 2}, {20, 3}}, {{1, 101}},
                              QStringLiteral("ماه مهرباني"));
        fixture.addPayslip(ali());
        fixture.addPayslip(maryam());
        // names with a lam-alef, the one ligature of two letters
        fixture.addPayslip({3, QStringLiteral("لاله"), QStringLiteral("فلاحی"), 1003, {{1, 3000000}}, {}, {}, 0, 0, 3000000});
        const std::optional<Payslips> payslips = PayslipReport::build(fixture.folder.base(), fixture.month, 1, fixture.print());
        QVERIFY(payslips);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("payslips.pdf"));
        int pages = 0;
        QString error;
        // The last pointer receives the number of pages written.
        QVERIFY2(ReportPdf::write(payslips->document, path, &error, &pages), qPrintable(error));
        QCOMPARE(pages, 2);   // two whole payslips a page
        // An empty extraction is reported on its own, apart from any single missing string.
        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        // the letters as stored and typed, in reading order: no folding of joined forms here
        for (const QString &expected : {QStringLiteral("رضایی"), QStringLiteral("مریم"), QStringLiteral("لاله"), QStringLiteral("فلاحی"),
                                        QStringLiteral("شماره حساب"),
                                        QStringLiteral("شركت نمونه"), QStringLiteral("ماه مهرباني"),
                                        QStringLiteral("5,000,000"), QStringLiteral("6,650,000"), QStringLiteral("12,000,000"),
                                        QStringLiteral("جمع كسورات"), QStringLiteral("خالص پرداختي"), QStringLiteral("حقوق پايه")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from:\n") + text));
        // Three payslips give exactly three copies of the slogan.
        QCOMPARE(text.count(QStringLiteral("ماه مهرباني")), 3);   // the slogan on every payslip
    }

    // Each row picks the widest earning slot so the definition lands on one layout: slot 19 gives
    // the narrow one, 32 the wide one, and 23 with print132 the 132-column one.
    void identityLinePrintsWhole_data()
    {
        QTest::addColumn<bool>("print132");
        QTest::addColumn<int>("widestEarning");
        QTest::addColumn<QString>("layout");
        QTest::newRow("FishRTP2") << false << 19 << QStringLiteral("FishRTP2");
        QTest::newRow("FishRTP") << false << 32 << QStringLiteral("FishRTP");
        QTest::newRow("FishRTP2_132") << true << 23 << QStringLiteral("FishRTP2_132");
    }

    // The fields of the identity line are as wide as what they hold: a 13-digit and a
    // 22-character account and a 40-letter name print whole beside the other fields; and
    // 13-digit amounts print whole in their boxes.
    void identityLinePrintsWhole()
    {
        QFETCH(bool, print132);
        QFETCH(int, widestEarning);
        QFETCH(QString, layout);
        PayslipFixture fixture;
        fixture.addDefinition(1, QStringLiteral("فيش"), print132, {{1, 1}, {widestEarning, 2}}, {{1, 101}});
        const QString longName = QStringLiteral("ميرمحمدصادقي اصفهاني نژاد حسيني طباطبايي");
        const QStringList accounts{QStringLiteral("0102551234567"), QStringLiteral("1234567890123456789012")};
        PayslipFixture::Payslip first = ali();
        first.last = longName;
        // Thirteen-digit amounts, which grow to 17 characters with their four separators.
        first.earnings = {{1, 9876543210987}, {2, 1234567890123}};
        first.deductions = {{1, 9999999999999}};
        first.balances = {{1, 8888888888888}};
        first.remained = 1111111111111;
        const QStringList amounts{QStringLiteral("9,876,543,210,987"), QStringLiteral("1,234,567,890,123"),
                                  QStringLiteral("9,999,999,999,999"), QStringLiteral("8,888,888,888,888"),
                                  QStringLiteral("1,111,111,111,111")};
        PayslipFixture::Payslip second = maryam();
        second.first = QStringLiteral("عبدالرحيم");
        second.last = longName;
        fixture.addPayslip(first);
        fixture.addPayslip(second);
        // The accounts are written straight into Fish_RPT.SaveNumber after the payslips are added,
        // one for AutoCode 1 and one for AutoCode 2.
        for (int code : {1, 2})
            fixture.folder.base().prepare(QStringLiteral("UPDATE Fish_RPT SET SaveNumber = ?1 WHERE AutoCode = ?2"))
                .bind(1, accounts[code - 1]).bind(2, code).run();
        const std::optional<Payslips> payslips = PayslipReport::build(fixture.folder.base(), fixture.month, 1, fixture.print());
        QVERIFY(payslips);
        QCOMPARE(payslips->layoutName, layout);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("payslips.pdf"));
        // TextFit counts every cut it makes. An unchanged counter across the write means nothing
        // on these payslips was shortened, which the absent "..." confirms in the extracted text.
        const int cutsBefore = TextFit::cutCount();
        QString error;
        QVERIFY2(ReportPdf::write(payslips->document, path, &error), qPrintable(error));
        QCOMPARE(TextFit::cutCount(), cutsBefore);
        const QString text = pdfText(path);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        // The concatenated list checks two accounts, five amounts and the long name in one loop.
        for (const QString &expected : accounts + amounts + QStringList{longName})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not whole in:\n") + text));
        QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(text));
    }

    void onePdfPerEmployee()
    {
        PayslipFixture fixture;
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), false, {{1, 1}}, {});
        fixture.addPayslip(ali());
        fixture.addPayslip(maryam());
        const std::optional<Payslips> payslips = PayslipReport::build(fixture.folder.base(), fixture.month, 1, fixture.print());
        QVERIFY(payslips);
        QTemporaryDir dir;
        // Each callback call records (done, total); the expected list shows one call after each
        // file, with the total fixed at two.
        std::vector<std::pair<int64_t, int64_t>> progress;
        int written = 0;
        QString error;
        QVERIFY2(PayslipFiles::writePerEmployee(*payslips, dir.path(),
                                                [&](int64_t done, int64_t total) { progress.emplace_back(done, total); }, &error,
                                                &written),
                 qPrintable(error));
        // Files are named by employee code, so 1001.pdf and 1002.pdf are expected.
        QCOMPARE(written, 2);
        QCOMPARE(progress, (std::vector<std::pair<int64_t, int64_t>>{{1, 2}, {2, 2}}));
        // no temporary name is left behind
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("1001.pdf"), QStringLiteral("1002.pdf")}));
        // Reading the second file checks that it holds only Maryam's payslip.
        const QString text = pdfText(dir.filePath(QStringLiteral("1002.pdf")));
        QVERIFY2(text.contains(QStringLiteral("مریم")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("رضایی")), qPrintable(text));   // only her own payslip
    }

    void perEmployeeFilesIntoAFolderThatTakesNothing()
    {
        PayslipFixture fixture;
        fixture.addDefinition(1, QStringLiteral(" فيش  1"), false, {{1, 1}}, {});
        fixture.addPayslip(ali());
        const std::optional<Payslips> payslips = PayslipReport::build(fixture.folder.base(), fixture.month, 1, fixture.print());
        QVERIFY(payslips);
        QTemporaryDir dir;
        QString error;
        int written = -1;
        // The folder "gone" is never created, so the write fails before any file and resets
        // written from -1 to 0.
        QVERIFY(!PayslipFiles::writePerEmployee(*payslips, dir.filePath(QStringLiteral("gone")), {}, &error, &written));
        QVERIFY(!error.isEmpty());
        QCOMPARE(written, 0);
        // a folder that refuses new files: nothing half-written appears in it
        const QString locked = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        // The owner may read and enter but not create files; a process that can still write there
        // cannot see the refusal and skips.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(locked).isWritable())
            QSKIP("running with the right to write anywhere");
        // The Hidden filter also lists dot-files, so neither a partly written nor a temporary file
        // survives the failure.
        QVERIFY(!PayslipFiles::writePerEmployee(*payslips, locked, {}, &error, &written));
        QCOMPARE(written, 0);
        QVERIFY(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

DOLVIRA_TEST_CLASS(PayslipReportTest)

#include "PayslipReportTest.moc"
