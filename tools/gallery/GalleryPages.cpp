/*
 * Prints one page of each list layout, each payslip layout and the demo decree into OUT/pages.
 * drawAll makes the folder, then runs the list shapes, the payslip shapes and the decree in that
 * order. For each shape, a new report or payslip definition is first saved to the data folder.
 * collect then finds that definition by its number in a PrintChoice, opens the first month,
 * chooses every employee and prints. The page is built inside PrintTitles::use with the month's
 * titles database, and write turns it into a PDF and then a PNG of page one. Each success adds a
 * PNG path to m_written, and each failure adds the layout's name to m_failed.
 */
#include "GalleryPages.h"

#include "demo/DemoDataFolder.h"
#include "family/CodeTableStore.h"
#include "personnel/DecreeForm.h"
#include "reports/DecreePrintout.h"
#include "reports/ListPrintReport.h"
#include "reports/PayslipReport.h"
#include "reports/PrintChoice.h"
#include "reports/PrintTitles.h"
#include "reports/ReportDefinitionForm.h"
#include "reports/ReportPdf.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>

namespace {

// The demo list's columns by position: part one draws on the earnings first, part two on the
// deductions; a wide part repeats them, as the demo list has only eleven columns.
const int PartOneColumns[] = {6, 7, 8, 9, 1, 2, 101, 102, 103, 104, 105};
// Holds the same eleven codes as part one, starting with the deductions, so that part one and part
// two open on different columns.
const int PartTwoColumns[] = {101, 102, 103, 104, 105, 1, 2, 6, 7, 8, 9};

// A report definition of the shape that chooses a list layout.
struct ListShape
{
    // The name the built report's layout must carry for the page to count; it is also the output
    // file name and the definition's Text1.
    const char *layout;
    // Written as Check6, "1" or "0".
    bool wide132;
    // Written as Check4.
    bool details;
    // Written as Check5; single-part shapes leave partTwo at 0.
    bool twoParts;
    // How many Text5(n) slots are filled, from n = 0 upwards.
    int partOne;
    // How many Text6(n) slots are filled.
    int partTwo;
    // When true, Text9 to Text11 get the gross, deductions-total and net column codes; when false,
    // they keep what form.texts() held.
    bool sums;
};
// Several shapes ask for more columns than the eleven in each pool. GList4 wants 18 in part one,
// so its slots 11 to 17 repeat codes from the pool's start.
const ListShape ListShapes[] = {
    {"GList1_Portrate", false, false, false, 6, 0, false}, {"GList1_One", false, false, false, 11, 0, false},
    {"GList2_One", false, false, false, 20, 0, false},     {"GList1", false, false, true, 4, 4, true},
    {"GList1_DTL", false, true, true, 4, 4, true},         {"GList2", false, false, true, 6, 5, true},
    {"GList2_DTL", false, true, true, 8, 5, true},         {"GList2_NS", false, false, true, 4, 5, false},
    {"GList4", false, false, true, 18, 13, true},          {"GList1_132", true, false, true, 6, 5, true},
    {"GList2_132", true, false, true, 12, 8, true},        {"GList3_132", true, false, true, 22, 14, true},
};

// A payslip definition of the widths that choose a payslip layout.
struct PayslipShape
{
    // Stored in Text2, not Text1, and checked against PayslipReport's layoutName.
    const char *layout;
    // Written as Check1.
    bool print132;
    // Earnings and deductions are the counts of Text5(n) and Text6(n) slots filled.
    int earnings;
    int deductions;
};
// FishRTP and FishRTP2_132 both use 11 and 11 columns and differ only in print132.
const PayslipShape PayslipShapes[] = {{"FishRTP", false, 11, 11}, {"FishRTP2", false, 4, 5}, {"FishRTP2_132", true, 11, 11}};

QString columnAt(const int (&pool)[11], int slot)
{
    // Wraps the slot around the eleven-entry pool. For example, slot 13 gives 13 % 11 = 2, and
    // PartOneColumns[2] is 8, so the text is "8".
    return QString::number(pool[slot % int(std::size(pool))]);
}

// Creates a list definition, overwrites the texts the shape decides on top of form.texts(), and
// saves it. Returns the new number, or nullopt when creating or saving fails.
std::optional<int64_t> addListDefinition(AppContext context, const ListShape &shape)
{
    // Opens a store on the list member's definition table in the base database, the same table
    // create adds the row to.
    CodeTableStore rows(context.data.base(), ReportDefinitionForm::listMember().table);
    const std::optional<int64_t> number = ReportDefinitionForm::create(rows, context.messages);
    if (!number)
        return std::nullopt;
    ReportDefinitionForm form(rows, context.messages, *number);
    ReportDefinitionForm::Texts texts = form.texts();
    texts[QStringLiteral("Text1")] = QString::fromLatin1(shape.layout);
    texts[QStringLiteral("Text2")] = QStringLiteral("ليست حقوق و مزاياي کارکنان");
    texts[QStringLiteral("Check4")] = shape.details ? QStringLiteral("1") : QStringLiteral("0");
    texts[QStringLiteral("Check5")] = shape.twoParts ? QStringLiteral("1") : QStringLiteral("0");
    texts[QStringLiteral("Check6")] = shape.wide132 ? QStringLiteral("1") : QStringLiteral("0");
    texts[QStringLiteral("Text3")] = QStringLiteral("مزايا");
    texts[QStringLiteral("Text4")] = QStringLiteral("کسور");
    // Fills Text5(0) to Text5(partOne-1). Slots beyond partOne keep whatever form.texts() held.
    for (int slot = 0; slot < shape.partOne; ++slot)
        texts[QStringLiteral("Text5(%1)").arg(slot)] = columnAt(PartOneColumns, slot);
    for (int slot = 0; slot < shape.partTwo; ++slot)
        texts[QStringLiteral("Text6(%1)").arg(slot)] = columnAt(PartTwoColumns, slot);
    if (shape.sums) {
        texts[QStringLiteral("Text9")] = QString::number(DemoDataFolder::GrossColumn);
        texts[QStringLiteral("Text10")] = QString::number(DemoDataFolder::DeductionsTotalColumn);
        texts[QStringLiteral("Text11")] = QString::number(DemoDataFolder::NetColumn);
    }
    // Two signers, with each title in Text7(n) and each name in Text8(n).
    texts[QStringLiteral("Text7(0)")] = QStringLiteral("حسابدار");
    texts[QStringLiteral("Text8(0)")] = QStringLiteral("ژاله ژيان");
    texts[QStringLiteral("Text7(1)")] = QStringLiteral("مدير عامل");
    texts[QStringLiteral("Text8(1)")] = QStringLiteral("مهندس کامران پژوهنده");
    // A definition that was created but not saved still yields nullopt, so drawListLayouts records
    // a failure.
    if (!form.save(texts))
        return std::nullopt;
    return number;
}

// Works like addListDefinition on the payslip table, with three differences: the layout name goes
// in Text2, the width flag in Check1, and the three total columns are always filled. No signers
// are set.
std::optional<int64_t> addPayslipDefinition(AppContext context, const PayslipShape &shape)
{
    using Kind = ReportDefinitionForm::Kind;
    CodeTableStore rows(context.data.base(), ReportDefinitionForm::listMember(Kind::Payslip).table);
    const std::optional<int64_t> number = ReportDefinitionForm::create(rows, context.messages, Kind::Payslip);
    if (!number)
        return std::nullopt;
    ReportDefinitionForm form(rows, context.messages, *number, Kind::Payslip);
    ReportDefinitionForm::Texts texts = form.texts();
    texts[QStringLiteral("Text2")] = QString::fromLatin1(shape.layout);
    texts[QStringLiteral("Check1")] = shape.print132 ? QStringLiteral("1") : QStringLiteral("0");
    texts[QStringLiteral("Text1")] = QStringLiteral("با صرفه جويي در مصرف انرژي، آينده را روشن نگه داريم");
    for (int slot = 0; slot < shape.earnings; ++slot)
        texts[QStringLiteral("Text5(%1)").arg(slot)] = columnAt(PartOneColumns, slot);
    for (int slot = 0; slot < shape.deductions; ++slot)
        texts[QStringLiteral("Text6(%1)").arg(slot)] = columnAt(PartTwoColumns, slot);
    texts[QStringLiteral("Text9")] = QString::number(DemoDataFolder::GrossColumn);
    texts[QStringLiteral("Text10")] = QString::number(DemoDataFolder::DeductionsTotalColumn);
    texts[QStringLiteral("Text11")] = QString::number(DemoDataFolder::NetColumn);
    if (!form.save(texts))
        return std::nullopt;
    return number;
}

} // namespace

// Only builds the path OUT/pages; nothing is created on disk until drawAll runs.
GalleryPages::GalleryPages(AppContext context, const QString &outDir)
    : m_context(context), m_dir(QDir(outDir).filePath(QStringLiteral("pages")))
{
}

void GalleryPages::drawAll()
{
    // mkpath also succeeds when the folder already exists. On failure, "pages" is noted and no
    // layout is drawn.
    if (!QDir().mkpath(m_dir)) {
        m_failed << QStringLiteral("pages");
        return;
    }
    drawListLayouts();
    drawPayslipLayouts();
    drawDecree();
}

void GalleryPages::drawListLayouts()
{
    // Each pass adds a fresh definition, so every run of the gallery adds one more definition per
    // shape to the data folder.
    for (const ListShape &shape : ListShapes) {
        const QString name = QString::fromLatin1(shape.layout);
        const std::optional<int64_t> definition = addListDefinition(m_context, shape);
        // The && keeps collect from running without a definition. The callback runs only inside
        // collect, while the month's titles database is open.
        const bool collected = definition && collect(PrintRequest::Kind::MonthReport, *definition, [&](Database &titles, const PrintContext &print) {
            const auto built = ListPrintReport::build(m_context.data.base(), titles, *definition, print);
            // the page must come from the layout this shape stands for
            if (built && built->layout && QString::fromLatin1(built->layout->name) == name)
                write(name, built->document);
            else
                m_failed << name;
        });
        // Covers every false from collect: the definition not listed, no years, the month not
        // opened, no print, or a StorageError. When collect succeeds, the callback has already
        // noted any failure.
        if (!collected)
            m_failed << name;
    }
}

void GalleryPages::drawPayslipLayouts()
{
    for (const PayslipShape &shape : PayslipShapes) {
        const QString name = QString::fromLatin1(shape.layout);
        const std::optional<int64_t> definition = addPayslipDefinition(m_context, shape);
        const bool collected = definition && collect(PrintRequest::Kind::Payslips, *definition, [&](Database &titles, const PrintContext &print) {
            // The definition number is narrowed to int for PayslipReport::build.
            const auto payslips = PayslipReport::build(m_context.data.base(), titles, int(*definition), print);
            if (payslips && payslips->layoutName == name)
                write(name, payslips->document);
            else
                m_failed << name;
        });
        if (!collected)
            m_failed << name;
    }
}

void GalleryPages::drawDecree()
{
    // The decree needs no print choice: the first demo decree is opened directly and printed with
    // a context that has no period.
    DecreeForm form(m_context);
    if (!form.open(DemoDataFolder::FirstDecree)) {
        m_failed << QStringLiteral("DecreePrintout");
        return;
    }
    write(QStringLiteral("DecreePrintout"), DecreePrintout::build(form.printData(), PrintContext::of(m_context.state)));
}

bool GalleryPages::collect(PrintRequest::Kind kind, int64_t definition,
                           const std::function<void(Database &titles, const PrintContext &context)> &print)
{
    std::optional<PrintRequest> request;
    // The callback stores the request PrintChoice hands over when printing. If it is never called,
    // request stays empty and nothing is printed.
    PrintChoice choice(m_context, kind, [&request](const PrintRequest &collected) { request = collected; });
    const std::vector<PrintColumns::Entry> &definitions = choice.definitions();
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [&](const PrintColumns::Entry &entry) { return entry.number == definition; });
    // The definition is looked up by number, and chooseDefinition takes its index. If number 14 is
    // the third entry, the index is 2.
    if (found == definitions.end() || choice.years().empty())
        return false;
    choice.chooseDefinition(int(found - definitions.begin()));
    // Uses the first listed month of the first listed year.
    if (!choice.openMonth(choice.months(choice.years().front()).front()))
        return false;
    // by code, so the first page starts with the photographed employee, whose decree and loans fill it
    choice.picks().setOrder(EmployeePicks::Order::Code);
    choice.picks().chooseAll();
    bool printed = false;
    // Only a StorageError, from printing or from reading the titles, is turned into false; any
    // other exception propagates and skips close.
    try {
        // Both conditions are needed: print() must succeed and the callback must have supplied a
        // request, whose period and month file drive the page.
        if (choice.print() && request) {
            const PrintContext context = PrintContext::of(m_context.state, request->period);
            PrintTitles::use(m_context.data.base(), request->monthFile, [&](Database &titles) { print(titles, context); });
            printed = true;
        }
    } catch (const StorageError &) {
        printed = false;
    }
    // Closing runs after both a success and a caught StorageError.
    choice.close();
    return printed;
}

void GalleryPages::write(const QString &name, const ReportDocument &document)
{
    const QString pdf = QDir(m_dir).filePath(name + QStringLiteral(".pdf"));
    const QString png = QDir(m_dir).filePath(name + QStringLiteral(".png"));
    // When the PDF cannot be written, no PNG is attempted.
    if (!ReportPdf::write(document, pdf)) {
        m_failed << name;
        return;
    }
    // the page as the PDF shows it, not a second drawing of it
    QProcess raster;
    // Sets 100 dpi and page 1 only. With -singlefile, pdftoppm writes exactly prefix + ".png", so
    // png.chopped(4) gives the prefix: pages/GList1.png becomes pages/GList1, and pdftoppm writes
    // pages/GList1.png back.
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                              QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                              QStringLiteral("-singlefile"), pdf, png.chopped(4)});
    // Fails if pdftoppm does not finish within 60 seconds (including when it cannot start),
    // crashes, exits nonzero, or leaves a file QImageReader cannot read.
    if (!raster.waitForFinished(60000) || raster.exitStatus() != QProcess::NormalExit || raster.exitCode() != 0
        || !QImageReader(png).canRead()) {
        m_failed << name;
        return;
    }
    // Only the PNG path is listed; the PDF beside it is not.
    m_written << png;
}
