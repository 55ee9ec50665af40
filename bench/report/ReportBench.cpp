// Times a monthly report of N employees: the rows of ListPrint (inserted straight, one
// transaction) under a two-part definition with sums, built into a report and written as a
// PDF file; beside writing the same report as CSV, and its pages as two halves written at
// once. The last lines are "ratio: X", the time against its budget of 2 s, and "seconds: X",
// the whole report (building and PDF). A second argument keeps the PDF there, to look at.
#include "support/PdfBenchRows.h"
#include "support/RandomName.h"
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/Amount.h"
#include "reports/ListPrintReport.h"
#include "reports/PeriodCaption.h"
#include "reports/PrintContext.h"
#include "reports/ReportCsv.h"
#include "reports/ReportPdf.h"
#include "shell/Session.h"
#include "storage/SharedTables.h"
#include "storage/TableSchema.h"
#include "storage/Transaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Nanoseconds on the timer turned into seconds: 1,250,000,000 ns reads as 1.25.
double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

// Part one: 12 columns, part two: 8, with the three sums: a GList2 report.
void addDefinition(Database &base)
{
    // The twelve named fields come first, in the same order as their values below; the loops then
    // add HF1..HF12 (values 1..12) and HS1..HS8 (values 21..28), so both lists reach 32 entries
    // and stay paired.
    QStringList fields{QStringLiteral("AutoNumber"), QStringLiteral("Name"), QStringLiteral("Title"), QStringLiteral("List_Date"),
                       QStringLiteral("Report_Date"), QStringLiteral("IDNumber"), QStringLiteral("Multi_Parts"),
                       QStringLiteral("Title_Part1"), QStringLiteral("Title_Part2"), QStringLiteral("Part_Sum1"),
                       QStringLiteral("PArt_Sum2"), QStringLiteral("Remained")};
    QStringList values{QStringLiteral("1"), QStringLiteral("'گزارش ماهانه'"), QStringLiteral("'ليست حقوق و مزايا'"),
                       QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                       QStringLiteral("'مزايا'"), QStringLiteral("'كسور'"), QStringLiteral("40"), QStringLiteral("41"),
                       QStringLiteral("42")};
    for (int k = 1; k <= 12; ++k) {
        fields << QStringLiteral("HF%1").arg(k);
        values << QString::number(k);
    }
    for (int k = 1; k <= 8; ++k) {
        fields << QStringLiteral("HS%1").arg(k);
        values << QString::number(20 + k);
    }
    // One statement with the values written into its text; text values carry their own quotes in
    // the list above.
    base.execute(QStringLiteral("INSERT INTO REPORT (%1) VALUES (%2)").arg(fields.join(u','), values.join(u',')));
}

void addRows(Database &base, int n)
{
    // A fixed seed gives the same names and figures on every run, so timings compare like with
    // like.
    QRandomGenerator random(1405);
    QStringList fields{QStringLiteral("AutoCode"), QStringLiteral("Row"), QStringLiteral("First_Name"), QStringLiteral("Last_Name"),
                       QStringLiteral("HandyCode"), QStringLiteral("SaveNumber"), QStringLiteral("InsuranceNumber"),
                       QStringLiteral("FirstSum"), QStringLiteral("SecondSum"), QStringLiteral("Remained")};
    for (int k = 1; k <= 12; ++k)
        fields << QStringLiteral("FT%1").arg(k);
    for (int k = 1; k <= 8; ++k)
        fields << QStringLiteral("ST%1").arg(k);
    QStringList marks;
    // One numbered mark per field, ?1..?30 for the 30 fields, so the binds below fill them by
    // position.
    for (int k = 1; k <= fields.size(); ++k)
        marks << QStringLiteral("?%1").arg(k);
    // All rows go in under one transaction, committed once after the loop, through one prepared
    // statement.
    Transaction transaction(base);
    Statement insert = base.prepare(QStringLiteral("INSERT INTO ListPrint (%1) VALUES (%2)").arg(fields.join(u','), marks.join(u',')));
    for (int row = 1; row <= n; ++row) {
        // Reset before each row so the prepared statement can be bound and run again.
        insert.reset();
        int64_t earned = 0, deducted = 0;
        std::vector<int64_t> figures;
        for (int k = 0; k < 12; ++k) {
            // bounded(100, 5000) excludes 5000, so each of the twelve earnings lies in
            // 100000..4999000 and each of the eight deductions below in 10000..899000.
            figures.push_back(int64_t(random.bounded(100, 5000)) * 1000);
            earned += figures.back();
        }
        for (int k = 0; k < 8; ++k) {
            figures.push_back(int64_t(random.bounded(10, 900)) * 1000);
            deducted += figures.back();
        }
        int index = 0;
        // The index climbs from 1 in step with the field list: AutoCode and Row both get the row
        // number, and row 5 gets HandyCode 1005, SaveNumber "40700005" and InsuranceNumber
        // "88500005".
        insert.bind(++index, row).bind(++index, row).bind(++index, randomName(random, 2)).bind(++index, randomName(random, 3));
        insert.bind(++index, 1000 + row).bind(++index, QStringLiteral("40%1").arg(700000 + row))
            .bind(++index, QStringLiteral("88%1").arg(500000 + row));
        // FirstSum and SecondSum are the totals of the figures bound after them, and Remained is
        // their difference.
        insert.bind(++index, Amount::fromWhole(earned)).bind(++index, Amount::fromWhole(deducted))
            .bind(++index, Amount::fromWhole(earned - deducted));
        for (int64_t figure : figures)
            insert.bind(++index, Amount::fromWhole(figure));
        insert.run();
    }
    transaction.commit();
}

} // namespace

int main(int argc, char **argv)
{
    ReportPdf::keepFreedMemory();   // as the program does
    QApplication app(argc, argv);
    // The first argument is the number of employees, 10000 without it; text that is no number
    // gives 0 rows.
    const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    WorkingState state;
    state.TodayText = QStringLiteral(" 1401/02/05");
    Session startup(state, dir.path());
    if (!startup.run(QDate(2022, 4, 25))) {
        std::printf("start-up failed\n");
        return 1;
    }
    Database &base = startup.dataLink().base();
    // A second database beside the base, with 200 titles whose AutoCode and HandyCode both equal
    // their position.
    Database month(dir.filePath(QStringLiteral("month.db")), Database::Mode::Create);
    TableSchema::create(month, {SharedTables::refTitles()});
    for (int position = 1; position <= 200; ++position)
        month.execute(QStringLiteral("INSERT INTO RefTitles (AutoCode, HandyCode, Name, Activity) VALUES (%1, %1, 'ستون %1', 1)")
                          .arg(position));
    // The definition goes in before the timer starts, so only the rows' insertion is timed next.
    addDefinition(base);

    QElapsedTimer timer;
    timer.start();
    addRows(base, n);
    std::printf("ListPrint rows: %d, inserted in %.3f s\n", n, seconds(timer));

    timer.restart();
    // Processor time spans both building and PDF writing, across every thread.
    const double processorBefore = processorSeconds();
    const std::optional<ListPrintReport::Built> built = ListPrintReport::build(base, month, 1, PrintContext::of(state, PeriodCaption::month(1401, 7)));
    const double building = seconds(timer);
    // An empty result is reported as no layout and ends the run with code 1.
    if (!built) {
        std::printf("no layout\n");
        return 1;
    }
    std::printf("layout: %s, built in %.3f s\n", built->layout->name, building);

    timer.restart();
    int pages = 0;
    QString error;
    // With a second argument the PDF goes there and outlives the temporary folder, which is
    // removed when main returns.
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("report.pdf"));
    if (!ReportPdf::write(built->document, path, &error, &pages)) {
        std::printf("PDF not written: %s\n", qPrintable(error));
        return 1;
    }
    const double pdf = seconds(timer);
    const double processor = processorSeconds() - processorBefore;
    // The machine rows and the file size are printed after the PDF timing stops, so they add
    // nothing to it.
    printMachineRows();
    std::printf("pages: %d, PDF written in %.3f s\n", pages, pdf);
    std::printf("processor time, building and PDF: %.2f s\n", processor);
    std::printf("file size: %.1f MB\n", megabytes(path));
    // The one file's time is passed in so the halves show as a share of it; with fewer than two
    // pages nothing is printed.
    printTwoHalvesRow(built->document, pages, QDir(dir.path()), pdf);

    // The CSV time is printed for comparison only and stays out of both result lines.
    timer.restart();
    ReportCsv::write(built->document, dir.filePath(QStringLiteral("report.csv")));
    std::printf("peer: the same report as CSV in %.3f s\n", seconds(timer));
    // Dividing by the 2 s budget: 1.5 s of building and PDF gives 0.75.
    std::printf("ratio: %.2f\n", (building + pdf) / 2.0);
    std::printf("seconds: %.3f\n", building + pdf);
    return 0;
}
