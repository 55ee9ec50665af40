/*
 * Writes one month list as CSV. accepts checks for three words with a real month, and run opens an
 * AdminSession and calls MonthListExport::writeMonth with terminal progress. The outcome becomes
 * the exit code through messages().finish.
 */
#include "ExportCommand.h"

#include "AdminSession.h"
#include "TerminalProgress.h"
#include "reports/MonthListExport.h"

#include <cstdio>

namespace ExportCommand {

bool accepts(const QStringList &arguments)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = arguments.value(0).toInt(&yearOk);
    const int month = arguments.value(1).toInt(&monthOk);
    return arguments.size() == 3 && yearOk && monthOk && year >= 1 && month >= 1 && month <= 12 && !arguments[2].isEmpty();
}

int run(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    const int year = arguments[0].toInt();
    const int month = arguments[1].toInt();
    MonthListExport::Result result;
    {
        TerminalProgress progress;
        result = MonthListExport::writeMonth(session.data(), year, month, arguments[2], progress.callback());
    }
    // Only the Written outcome counts; any other outcome shows the export's message and fails the
    // command.
    const bool written = result.outcome == MonthListExport::Result::Outcome::Written;
    if (!written)
        session.messages().showMessage(result.message);
    const int code = session.messages().finish(written);
    if (written) {
        std::fprintf(stdout, "%s\n", QStringLiteral("list %1/%2: %3 employees written to %4")
                                         .arg(year).arg(month).arg(result.rows).arg(arguments[2]).toUtf8().constData());
        std::fflush(stdout);
    }
    return code;
}

} // namespace ExportCommand
