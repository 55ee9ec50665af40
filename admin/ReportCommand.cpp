/*
 * Reads report and payslip command lines and drives PrintChoice the way the printing windows do.
 * accepts and acceptsPayslips only parse. run and runPayslips parse again and dereference the
 * result, so they rely on the matching accepts having passed for the same arguments. runPrint
 * finds the definition's row, opens the month or span, and chooses the employees. print then hands
 * a PrintRequest back through a callback, and writeReport or writePayslips write it inside
 * PrintTitles::use. Every message is held in the session's TerminalMessages until finish prints it
 * and returns the exit code.
 */
#include "ReportCommand.h"

#include "AdminSession.h"
#include "EmployeeNumbers.h"
#include "TerminalProgress.h"
#include "reports/ListPrintReport.h"
#include "reports/PayslipFiles.h"
#include "reports/PayslipReport.h"
#include "reports/PrintChoice.h"
#include "reports/PrintContext.h"
#include "reports/PrintTitles.h"
#include "reports/ReportCsv.h"
#include "reports/ReportPdf.h"
#include "storage/StorageError.h"

#include <cstdio>

namespace ReportCommand {

namespace {

const QString NoListText = QStringLiteral("ليست ماه %2 سال %1 وجود ندارد");
const QString NoDefinitionText = QStringLiteral("گزارش شماره %1 تعريف نشده است");
const QString NoPayslipText = QStringLiteral("فيش شماره %1 تعريف نشده است");
const QString NotInListText = QStringLiteral("اين شماره هاي كارمندي در ليست نيستند: %1");

struct Arguments
{
    int64_t definition = 0;
    PrintChoice::Month from;
    std::optional<PrintChoice::Month> to;
    QString out;
    bool noFigures = false;
    bool each = false;       // payslips: one PDF per employee into the folder OUT
    QList<uint32_t> handy;   // empty: everyone
};

// Gives no month when either text is not a number, the year is below 1, or the month falls outside
// 1 to 12; for example "1401" with "13" gives nothing.
std::optional<PrintChoice::Month> month(const QString &yearText, const QString &monthText)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = yearText.toInt(&yearOk);
    const int month = monthText.toInt(&monthOk);
    if (!yearOk || !monthOk || year < 1 || month < 1 || month > 12)
        return std::nullopt;
    return PrintChoice::Month{year, month};
}

// The options a report takes (--to, --no-figures) or payslips take (--each); --handy both.
std::optional<Arguments> parse(const QStringList &arguments, bool payslips)
{
    // The four positional arguments come first: DEFINITION YEAR MONTH OUT, all of which must be
    // readable before any option is looked at.
    if (arguments.size() < 4)
        return std::nullopt;
    Arguments parsed;
    const std::optional<uint32_t> definition = EmployeeNumbers::one(arguments[0]);
    const std::optional<PrintChoice::Month> from = month(arguments[1], arguments[2]);
    if (!definition || !from || arguments[3].isEmpty())
        return std::nullopt;
    parsed.definition = *definition;
    parsed.from = *from;
    parsed.out = arguments[3];
    for (int i = 4; i < arguments.size(); ++i) {
        // --to is taken once, only for reports, and only when two arguments follow it. For
        // example, with seven arguments and --to at index 4, the check 6 < 7 lets indexes 5 and 6
        // be read. A second --to, or a --to in a payslip command, falls to the final branch and
        // fails the parse.
        if (arguments[i] == QStringLiteral("--to") && !payslips && i + 2 < arguments.size() && !parsed.to) {
            parsed.to = month(arguments[i + 1], arguments[i + 2]);
            if (!parsed.to)
                return std::nullopt;
            i += 2;
        } else if (arguments[i] == QStringLiteral("--no-figures") && !payslips) {
            parsed.noFigures = true;
        } else if (arguments[i] == QStringLiteral("--each") && payslips) {
            parsed.each = true;
        } else if (arguments[i] == QStringLiteral("--handy") && i + 1 < arguments.size() && parsed.handy.isEmpty()) {
            const std::optional<QList<uint32_t>> codes = EmployeeNumbers::list(arguments[++i]);
            if (!codes)
                return std::nullopt;
            parsed.handy = *codes;
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

// Chooses everyone, or the numbers given; false, the clerk told which, when one is not listed.
bool choose(EmployeePicks &picks, const QList<uint32_t> &given, TerminalMessages &messages)
{
    // chooseNumbers hands back the given numbers that the opened list lacks; all of them are named
    // in one message before the command fails.
    const QList<uint32_t> notListed = picks.chooseNumbers(given);
    if (notListed.isEmpty())
        return true;
    QStringList numbers;
    for (uint32_t number : notListed)
        numbers << QString::number(number);
    messages.showMessage(NotInListText.arg(numbers.join(QStringLiteral("، "))));
    return false;
}

// Opens the month of a monthly report, or the current list of a period.
bool open(PrintChoice &choice, const Arguments &arguments, TerminalMessages &messages)
{
    // With --to the report covers the span from FROM to TO and opens the span's reference list
    // instead of a single month.
    if (arguments.to) {
        choice.setSpan(arguments.from, *arguments.to);
        return choice.openReferenceList();
    }
    // Without --to the month must be one of the year's listed months. In the no-list text %1 is
    // the year and %2 the month, so the arguments are supplied in that order.
    for (const ListEntry &entry : choice.months(arguments.from.year))
        if (entry.Month == arguments.from.month)
            return choice.openMonth(entry);
    messages.showMessage(NoListText.arg(arguments.from.year).arg(arguments.from.month));
    return false;
}

// Writes the report of the collected ListPrint; false, the clerk told why, when it cannot.
bool writeReport(AdminSession &session, const Arguments &arguments, const PrintRequest &request, int &pages)
{
    bool written = false;
    // PrintTitles::use gives the lambda the titles database for the request's month file; written
    // stays false unless the lambda sets it.
    PrintTitles::use(session.data().base(), request.monthFile, [&](Database &titles) {
        const auto built = ListPrintReport::build(session.data().base(), titles, arguments.definition,
                                                  PrintContext::of(session.state(), request.period));
        if (!built) {
            session.messages().showMessage(QStringLiteral("امكان چاپ گزارش وجود ندارد"));
            return;
        }
        QString error;
        // OUT's extension picks the writer: a name ending in .csv, in any case, gives CSV, and
        // anything else gives PDF. Only the PDF writer counts pages, so pages stays 0 for CSV and
        // the page note is left out of the summary.
        written = arguments.out.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                      ? ReportCsv::write(built->document, arguments.out, &error)
                      : ReportPdf::write(built->document, arguments.out, &error, &pages);
        if (!written)
            session.messages().showMessage(QStringLiteral("امكان چاپ وجود ندارد: %1").arg(error));
    });
    return written;
}

// Writes the payslips of the collected Fish_RPT, as one PDF or one per employee.
bool writePayslips(AdminSession &session, const Arguments &arguments, const PrintRequest &request, int &pages)
{
    bool written = false;
    PrintTitles::use(session.data().base(), request.monthFile, [&](Database &titles) {
        QString error;
        // The definition is narrowed to int for PayslipReport; parse read it as an unsigned
        // employee-style number.
        const auto payslips = PayslipReport::build(session.data().base(), titles, int(arguments.definition),
                                                     PrintContext::of(session.state(), request.period), &error);
        if (payslips) {
            // With --each, OUT is handed over as a folder and a terminal bar follows the files
            // being written; pages is left at 0, so the summary gives no page count.
            if (arguments.each) {
                TerminalProgress progress;
                written = PayslipFiles::writePerEmployee(*payslips, arguments.out,
                                                         progress.callback(), &error);
            } else {
                written = ReportPdf::write(payslips->document, arguments.out, &error, &pages);
            }
        }
        // When the build fails, error holds what PayslipReport set, so one message covers both a
        // failed build and a failed write.
        if (!written)
            session.messages().showMessage(QStringLiteral("امكان چاپ وجود ندارد: %1").arg(error));
    });
    return written;
}

int runPrint(const DataPaths &paths, const QStringList &arguments, bool payslips)
{
    // The optional is dereferenced without a check, so the caller must already have had the
    // matching accepts return true.
    const Arguments parsed = *parse(arguments, payslips);
    AdminSession session(paths);
    TerminalMessages &messages = session.messages();

    std::optional<PrintRequest> request;
    // Payslips take precedence; for reports, a --to makes a period report and its absence a month
    // report.
    const PrintRequest::Kind kind = payslips     ? PrintRequest::Kind::Payslips
                                    : parsed.to ? PrintRequest::Kind::PeriodReport
                                                : PrintRequest::Kind::MonthReport;
    // print does not return the request but hands it to this callback; if the callback never
    // fires, request stays empty and the check after print fails the command.
    PrintChoice choice(session.context(), kind, [&request](const PrintRequest &collected) { request = collected; });
    int row = -1;
    // The definition is found by its number rather than by its position; if two rows share a
    // number, the last one is used.
    for (size_t i = 0; i < choice.definitions().size(); ++i)
        if (choice.definitions()[i].number == parsed.definition)
            row = int(i);
    if (row < 0) {
        messages.showMessage((payslips ? NoPayslipText : NoDefinitionText).arg(parsed.definition));
        return messages.finish(false);
    }
    // The list is opened before the definition row is chosen, figures are set and employees are
    // picked.
    if (!open(choice, parsed, messages))
        return messages.finish(false);
    choice.chooseDefinition(row);
    choice.setNoFigures(parsed.noFigures);
    if (!choose(choice.picks(), parsed.handy, messages) || !choice.print() || !request)
        return messages.finish(false);

    bool written = false;
    int pages = 0;
    // A StorageError thrown while writing becomes a held message and leaves written false, so the
    // command still ends through finish with the failure code.
    try {
        written = payslips ? writePayslips(session, parsed, *request, pages) : writeReport(session, parsed, *request, pages);
    } catch (const StorageError &error) {
        messages.showMessage(QStringLiteral("امكان چاپ وجود ندارد: %1").arg(QString::fromUtf8(error.what())));
    }
    // The number of chosen employees is read while the choice is still open, before close.
    const size_t count = choice.picks().chosen().size();
    choice.close();
    // finish prints the held messages first, on standard error after a failure. The summary then
    // goes to standard output only on success, for example "12 employees written to out.pdf (3
    // pages)".
    const int exitCode = messages.finish(written);
    if (written) {
        std::fprintf(stdout, "%s\n",
                     QStringLiteral("%1 employees written to %2%3")
                         .arg(count)
                         .arg(parsed.out, pages > 0 ? QStringLiteral(" (%1 pages)").arg(pages) : QString())
                         .toUtf8()
                         .constData());
        std::fflush(stdout);
    }
    return exitCode;
}

} // namespace

bool accepts(const QStringList &arguments)
{
    return parse(arguments, false).has_value();
}

int run(const DataPaths &paths, const QStringList &arguments)
{
    return runPrint(paths, arguments, false);
}

bool acceptsPayslips(const QStringList &arguments)
{
    return parse(arguments, true).has_value();
}

int runPayslips(const DataPaths &paths, const QStringList &arguments)
{
    return runPrint(paths, arguments, true);
}

} // namespace ReportCommand
