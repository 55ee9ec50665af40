// Times 10,000 payslips to one PDF: the rows put straight into Fish_RPT, then the payslips
// built from them and drawn into one file; beside it, the same pages as two halves written at
// once. The last lines are the ratio of the time to its budget of 3 s and the time of building
// and drawing. Arguments: the number of payslips (10,000) and where to keep the PDF (not kept).
#include "support/PdfBenchRows.h"
#include "app/WorkingState.h"
#include "reports/PayslipReport.h"
#include "reports/PeriodCaption.h"
#include "reports/PrintContext.h"
#include "reports/ReportPdf.h"
#include "shell/Session.h"
#include "storage/DataLink.h"
#include "storage/Database.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Eight first names and seven family names indexed by row % 8 and row % 7, so a pairing repeats
// every 56 rows.
const char *const FirstNames[] = {"علی", "مریم", "حسن", "زهرا", "رضا", "فاطمه", "محمد", "سارا"};
const char *const FamilyNames[] = {"رضایی", "کریمی", "احمدی", "حسینی", "موسوی", "جعفری", "نوری"};

void fill(Database &base, Database &month, int employees)
{
    // The month file gets a RefTitles table with 200 titles, one per column position.
    month.execute(QStringLiteral("CREATE TABLE RefTitles (AutoCode INTEGER, HandyCode INTEGER, Name TEXT, Activity INTEGER)"));
    month.execute(QStringLiteral("BEGIN"));
    // ?1 is used twice, so AutoCode and HandyCode both equal the position.
    Statement title = month.prepare(QStringLiteral("INSERT INTO RefTitles VALUES (?1, ?1, ?2, 1)"));
    for (int position = 1; position <= 200; ++position) {
        title.bind(1, position).bind(2, QStringLiteral("ستون شماره ") + QString::number(position));
        title.run();
        // Reset after each run so the same statement takes the next position's binds.
        title.reset();
    }
    month.execute(QStringLiteral("COMMIT"));

    // Old layouts and payslip rows are cleared, so only what follows is present.
    base.execute(QStringLiteral("DELETE FROM Fish_Def; DELETE FROM Fish_RPT"));
    QStringList slotFields, positions;
    // HF1..HF22 map to positions 1..22 and HS1..HS12 to 101..112; both lists go into the single
    // Fish_Def row with AutoNumber 1.
    for (int slot = 1; slot <= 22; ++slot) {
        slotFields << QStringLiteral("HF%1").arg(slot);
        positions << QString::number(slot);
    }
    for (int slot = 1; slot <= 12; ++slot) {
        slotFields << QStringLiteral("HS%1").arg(slot);
        positions << QString::number(100 + slot);
    }
    base.execute(QStringLiteral("INSERT INTO Fish_Def (AutoNumber, Name, Motto, Print132, Part_Sum1, PArt_Sum2, Remained, %1) "
                                "VALUES (1, ' فيش  1', 'با تشكر از زحمات همكاران', 0, 0, 0, 0, %2)")
                      .arg(slotFields.join(QLatin1Char(',')), positions.join(QLatin1Char(','))));

    // Twelve fixed fields, then 22 FT, 12 ST and 7 Rem: 53 in all. marks holds ?1..?53 in the same
    // order.
    QStringList fields{QStringLiteral("AutoCode"), QStringLiteral("Row"), QStringLiteral("First_Name"),
                       QStringLiteral("Last_Name"), QStringLiteral("HandyCode"), QStringLiteral("SaveNumber"),
                       QStringLiteral("InsuranceNumber"), QStringLiteral("Place"), QStringLiteral("Job"),
                       QStringLiteral("FirstSum"), QStringLiteral("SecondSum"), QStringLiteral("Remained")};
    for (int slot = 1; slot <= 22; ++slot)
        fields << QStringLiteral("FT%1").arg(slot);
    for (int slot = 1; slot <= 12; ++slot)
        fields << QStringLiteral("ST%1").arg(slot);
    for (int slot = 1; slot <= 7; ++slot)
        fields << QStringLiteral("Rem%1").arg(slot);
    QStringList marks;
    for (int field = 1; field <= fields.size(); ++field)
        marks << QStringLiteral("?%1").arg(field);
    base.execute(QStringLiteral("BEGIN"));
    Statement insert = base.prepare(QStringLiteral("INSERT INTO Fish_RPT (%1) VALUES (%2)")
                                        .arg(fields.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int row = 1; row <= employees; ++row) {
        int index = 1;
        // Since C++17 each call in the chain finishes before the next argument is evaluated, so
        // index takes 1, 2, 3, ... in field order.
        insert.bind(index++, row).bind(index++, row)
            .bind(index++, QString::fromUtf8(FirstNames[row % 8]))
            .bind(index++, QString::fromUtf8(FamilyNames[row % 7]))
            .bind(index++, 1000 + row)
            .bind(index++, QStringLiteral("0102-55-%1").arg(row))
            .bind(index++, QStringLiteral("778%1").arg(row))
            .bind(index++, QStringLiteral("دفتر مركزي"))
            .bind(index++, QStringLiteral("كارشناس مالي"));
        int64_t earnings = 0, deductions = 0;
        std::vector<int64_t> parts;
        for (int slot = 1; slot <= 22; ++slot) {
            // For slot 1 and row 1: (137 + 31) % 9000 * 1000 = 168,000. The modulo keeps each
            // earning below 9,000,000.
            const int64_t value = (slot * 137 + row * 31) % 9000 * 1000;
            earnings += value;
            parts.push_back(value);
        }
        for (int slot = 1; slot <= 12; ++slot) {
            // For slot 1 and row 1: (71 + 13) % 900 * 1000 = 84,000.
            const int64_t value = (slot * 71 + row * 13) % 900 * 1000;
            deductions += value;
            parts.push_back(value);
        }
        // FirstSum and SecondSum are the totals of the slots bound next, and Remained is their
        // difference, so the totals match the slot values.
        insert.bind(index++, Amount::fromWhole(earnings)).bind(index++, Amount::fromWhole(deductions))
            .bind(index++, Amount::fromWhole(earnings - deductions));
        // parts holds the 22 earnings then the 12 deductions, the same order as the FT and ST
        // fields.
        for (int64_t value : parts)
            insert.bind(index++, Amount::fromWhole(value));
        for (int slot = 1; slot <= 7; ++slot)
            insert.bind(index++, Amount::fromWhole(slot <= 2 ? (row % 50) * 100000 : 0));
        insert.run();
        insert.reset();
    }
    base.execute(QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless a platform is already chosen, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ReportPdf::keepFreedMemory();   // as the program does
    QGuiApplication app(argc, argv);
    // atoi reads garbage as 0, and std::max raises that to 1.
    const int employees = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    WorkingState state;
    Session startup(state, dir.path());
    if (!startup.run(QDate(2022, 4, 25))) {
        std::printf("start-up failed: %s\n", qPrintable(startup.errorText()));
        return 1;
    }
    // The month database is created inside the temporary directory.
    Database month(dir.filePath(QStringLiteral("1401_1.db")), Database::Mode::Create);
    fill(startup.dataLink().base(), month, employees);

    QElapsedTimer timer;
    // The clock starts after fill, so only building and drawing are timed.
    timer.start();
    const double processorBefore = processorSeconds();
    QString error;
    const std::optional<Payslips> payslips = PayslipReport::build(startup.dataLink().base(), month, 1,
                                                                  PrintContext::of(state, PeriodCaption::month(1401, 1)), &error);
    if (!payslips) {
        std::printf("the payslips could not be built: %s\n", qPrintable(error));
        return 1;
    }
    // Seconds spent building, before any PDF is written.
    const double built = double(timer.nsecsElapsed()) / 1e9;
    // a second argument keeps the PDF there, to look at
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("payslips.pdf"));
    int pages = 0;
    if (!ReportPdf::write(payslips->document, path, &error, &pages)) {
        std::printf("the PDF could not be written: %s\n", qPrintable(error));
        return 1;
    }
    const double total = double(timer.nsecsElapsed()) / 1e9;
    // Processor time over build and PDF together, for comparison with wall time.
    const double processor = processorSeconds() - processorBefore;
    printMachineRows();
    std::printf("payslips: %d (%s)\n", employees, qPrintable(payslips->layoutName));
    std::printf("built in: %.2f s\n", built);
    std::printf("pages: %d, PDF written in %.2f s\n", pages, total - built);
    std::printf("processor time, building and PDF: %.2f s\n", processor);
    std::printf("file size: %.1f MB\n", megabytes(path));
    // Gets the single-file drawing time (total - built) to set beside the two halves.
    printTwoHalvesRow(payslips->document, pages, QDir(dir.path()), total - built);
    // The time divided by its 3-second budget; below 1 means within budget.
    std::printf("ratio: %.2f\n", total / 3.0);
    std::printf("seconds: %.2f\n", total);
    return 0;
}
