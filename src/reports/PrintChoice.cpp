/*
 * Runs a printing window's work from choosing a definition to handing over a request. The
 * constructor loads the definitions of this window's kind: Fish_Def for payslips and REPORT
 * otherwise. It turns m_canPrint off when there is no list or no definition, and nothing in this
 * file turns it back on. The clerk first picks a definition row with chooseDefinition and, for a
 * period report, sets a span with setSpan. print() then fills the work table inside one
 * WriteBoundary and calls the action with the request. close() empties that work table.
 */
#include "reports/PrintChoice.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "payroll/MonthFile.h"
#include "reports/PeriodCaption.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

#include <QFileInfo>

namespace {

const QString NobodyText = QStringLiteral("هيچ كارمندي جهت چاپ گزارش انتخاب نشده است");
const QString NoReportText = QStringLiteral("امكان چاپ گزارش وجود ندارد");
const QString NoPayslipText = QStringLiteral("امكان چاپ فيش وجود ندارد");

} // namespace

PrintChoice::PrintChoice(AppContext context, PrintRequest::Kind kind, PrintAction action)
    : m_context(context)
    , m_kind(kind)
    , m_action(std::move(action))
    , m_months(context)
{
    // A storage failure here only shows a message; m_definitions stays empty, so the check below
    // turns printing off.
    try {
        m_definitions = PrintColumns::list(context.data.base(), definitionTable());
    } catch (const StorageError &error) {
        context.messages.showMessage(WriteBoundary::refusedText(error));
    }
    // Printing is refused for the window's whole life here; no later call in this file sets
    // m_canPrint back to true.
    if (m_months.lists().empty() || m_definitions.empty())
        m_canPrint = false;
}

QString PrintChoice::firstStepHint() const
{
    // The hint is only given when this kind has no definitions at all.
    if (!m_definitions.empty())
        return QString();
    if (m_kind == PrintRequest::Kind::Payslips)
        return QStringLiteral("هنوز هيچ فيش حقوقي تعريف نشده است: از منوي «تعاريف» گزينه «فيش حقوقي» را باز كنيد و فيشي بسازيد. "
                              "جمع حقوق و مزايا، جمع كسورات و خالص پرداختي تنها وقتي چاپ ميشوند كه ستونهايي با فرمول آنها "
                              "(«تعاريف» ← «فرمول هاي محاسباتي» و «نحوه محاسبات ستونها») در «جمع بخش 1»، «جمع بخش 2» و «باقيمانده» فيش آمده باشند.");
    return QStringLiteral("هنوز هيچ گزارشي تعريف نشده است: از منوي «تعاريف» گزينه «گزارش ها» را باز كنيد و گزارشي بسازيد.");
}

QString PrintChoice::definitionTable() const
{
    return m_kind == PrintRequest::Kind::Payslips ? QStringLiteral("Fish_Def") : QStringLiteral("REPORT");
}

PrintRows::Table PrintChoice::workTable() const
{
    return m_kind == PrintRequest::Kind::Payslips ? PrintRows::Table::Payslips : PrintRows::Table::ListPrint;
}

void PrintChoice::chooseDefinition(int row)
{
    // by the row chosen, never by the name: one name may begin another
    if (row >= 0 && row < int(m_definitions.size())) {
        m_definition = m_definitions[size_t(row)].number;
        return;
    }
    // An out-of-range row, such as -1 when nothing is selected, clears any earlier choice and
    // refuses printing from then on.
    m_definition.reset();
    m_canPrint = false;
    m_context.messages.showTimedMessage(m_kind == PrintRequest::Kind::Payslips ? NoPayslipText : NoReportText);
}

void PrintChoice::setSpan(Month from, Month to)
{
    m_from = from;
    m_to = to;
}

// Walks year by year, starting at from.month in the first year and ending at to.month in the last.
// For example, 1399/11 to 1400/2 gives 1399/11, 1399/12, 1400/1 and 1400/2. When from is later
// than to, the result is empty.
std::vector<PrintChoice::Month> PrintChoice::spanMonths(Month from, Month to)
{
    std::vector<Month> months;
    for (int year = from.year; year <= to.year; ++year) {
        const int first = year == from.year ? from.month : 1;
        const int last = year == to.year ? to.month : 12;
        for (int month = first; month <= last; ++month)
            months.push_back({year, month});
    }
    return months;
}

bool PrintChoice::print()
{
    const EmployeePicks &picks = m_months.picks();
    const std::optional<ListEntry> &list = m_months.month();
    // The chosen list is checked before m_canPrint, so the clerk hears about an empty choice even
    // in a window that cannot print.
    if (picks.chosen().empty()) {
        m_context.messages.showTimedMessage(NobodyText);
        return false;
    }
    // This returns false without a message of its own.
    if (!m_canPrint || !m_definition)
        return false;
    Database &base = m_context.data.base();
    const DataPaths paths = m_context.data.paths();
    PrintRequest request;
    request.kind = m_kind;
    request.definition = *m_definition;
    WriteBoundary boundary(m_context.messages);
    // The whole collection and write run in the boundary's run; when it reports false, no caption
    // is made and the action is not called.
    const bool written = boundary.run(base, [&] {
        PrintRows rows(workTable(), PrintColumns::read(base, definitionTable(), *m_definition));
        rows.start(base, picks.chosen());
        // The figures start at 0, so addMonth sums from zero. The request keeps the last month
        // that had a file; when no month had one, year and month stay 0.
        if (m_kind == PrintRequest::Kind::PeriodReport) {
            rows.zeroFigures();
            for (const Month &month : spanMonths(m_from, m_to)) {
                const QString path = paths.monthFile(month.year, month.month);
                if (!QFileInfo::exists(path))
                    continue;   // a month without a list adds nothing
                Database file = MonthFile::openFile(path, Database::Mode::ReadOnly);
                rows.addMonth(file);
                request.monthFile = path;
                request.year = month.year;
                request.month = month.month;
            }
        } else if (list) {
            request.monthFile = MonthFile::path(paths, *list);
            request.year = list->Year;
            request.month = list->Month;
            // With no figures, every slot is written as NULL and the month file is not opened.
            if (m_noFigures) {
                rows.blankFigures();
            } else {
                Database file = MonthFile::open(paths, *list, Database::Mode::ReadOnly);
                rows.copyMonth(file);
            }
        }
        rows.write(base);
    });
    if (!written)
        return false;
    // The caption is made after the write, from the span set by setSpan or from the month put in
    // the request above.
    request.period = m_kind == PrintRequest::Kind::PeriodReport
                         ? PeriodCaption::span(m_from.year, m_from.month, m_to.year, m_to.month)
                         : PeriodCaption::month(request.year, request.month);
    if (m_action)
        m_action(request);
    return true;
}

// Empties this kind's work table inside a WriteBoundary.
void PrintChoice::close()
{
    WriteBoundary boundary(m_context.messages);
    boundary.run(m_context.data.base(), [&] { PrintRows::empty(m_context.data.base(), workTable()); });
}
