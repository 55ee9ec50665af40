/*
 * Reads a transfer command line and runs the transfer window's TransferChoice without a window. It
 * finds and opens the month list, then chooses the employees. It then prepares the send for
 * STRUCTCODE and runs it into DEST. accepts checks every argument; run reads the year, the month
 * and the options again without checks, so it depends on accepts having passed. Messages are held
 * in the session until finish prints them and returns the exit code.
 */
#include "TransferCommand.h"

#include "AdminSession.h"
#include "EmployeeNumbers.h"
#include "TerminalProgress.h"
#include "media/DiskCheck.h"
#include "media/DiskRequests.h"
#include "transfer/TransferChoice.h"

#include <cstdio>

namespace TransferCommand {

namespace {

const QString NoListText = QStringLiteral("ليست ماه %2 سال %1 وجود ندارد");
const QString NotInListText = QStringLiteral("اين شماره هاي كارمندي در ليست ماه نيستند: %1");

struct Options
{
    bool medium = false;
    QList<uint32_t> handy;   // empty: every employee
};

// What follows DEST: --medium, and --all or --handy N,N,…; empty when it cannot be read.
std::optional<Options> options(const QStringList &arguments)
{
    // Options start at index 4, after the four positional arguments. chosen makes --all and
    // --handy exclusive and lets each be given once; --medium may also appear only once.
    Options o;
    bool chosen = false;
    for (int i = 4; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--medium") && !o.medium) {
            o.medium = true;
        } else if (arguments[i] == QStringLiteral("--all") && !chosen) {
            chosen = true;
        } else if (arguments[i] == QStringLiteral("--handy") && !chosen && i + 1 < arguments.size()) {
            const std::optional<QList<uint32_t>> numbers = EmployeeNumbers::list(arguments[++i]);
            if (!numbers)
                return std::nullopt;
            o.handy = *numbers;
            chosen = true;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

// No one to swap the medium at the terminal: it must be in the drive folder, and empty.
class MediumInPlace : public DiskRequests
{
public:
    MediumInPlace(Messages &messages, const QString &folder) : m_messages(messages), m_folder(folder) {}
    bool emptyDisk(const QString &, const OwnSlice &own) override { return DiskCheck(m_messages, m_folder).acceptEmpty(own); }
    bool numberedDisk(const QString &, int) override { return false; }

private:
    Messages &m_messages;
    QString m_folder;
};

} // namespace

bool accepts(const QStringList &arguments)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = arguments.value(1).toInt(&yearOk);
    const int month = arguments.value(2).toInt(&monthOk);
    // value() gives an empty string past the end, so a short argument list fails here rather than
    // being indexed out of range. A DEST that begins with -- is refused, so an option is not taken
    // as the destination.
    return EmployeeNumbers::one(arguments.value(0)) && yearOk && monthOk && year >= 1 && month >= 1 && month <= 12 && !arguments.value(3).isEmpty()
           && !arguments.value(3).startsWith(QStringLiteral("--"))
           && options(arguments);
}

int run(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    const int year = arguments[1].toInt();
    const int month = arguments[2].toInt();
    TransferChoice choice(session.context());
    std::optional<ListEntry> list;
    // If the year lists the month more than once, the last matching entry is kept.
    for (const ListEntry &entry : choice.months(year))
        if (entry.Month == month)
            list = entry;
    if (!list) {
        session.messages().showMessage(NoListText.arg(year).arg(month));
        return session.messages().finish(false);
    }
    if (!choice.openMonth(*list))
        return session.messages().finish(false);

    // the employees as the window lists them once chosen: all, or the numbers given
    const Options o = *options(arguments);
    const QList<uint32_t> given = o.handy;
    const QList<uint32_t> notListed = choice.picks().chooseNumbers(given);
    if (!notListed.isEmpty()) {
        QStringList numbers;
        for (uint32_t number : notListed)
            numbers << QString::number(number);
        session.messages().showMessage(NotInListText.arg(numbers.join(QStringLiteral("، "))));
        return session.messages().finish(false);
    }

    // When prepare yields no send, delivered stays false and only the held messages are printed,
    // as a failure.
    const std::optional<TransferSend> send = choice.prepare(arguments[0].toInt());
    bool delivered = false;
    int written = 0;
    if (send) {
        TerminalProgress progress;
        MediumInPlace medium(session.messages(), arguments[3]);
        // The medium handler is passed only with --medium and is null otherwise. written receives
        // the count of employees actually written, which can be fewer than those chosen.
        delivered = send->run({arguments[3], o.medium}, o.medium ? &medium : nullptr,
                              progress.callback(), &written);
    }
    const int exitCode = session.messages().finish(delivered);
    if (delivered) {
        // those written, not those chosen: a skipped employee was listed on standard error
        std::fprintf(stdout, "%s\n", QStringLiteral("%1 employees of %2/%3 written to %4").arg(written).arg(year).arg(month).arg(arguments[3]).toUtf8().constData());
        std::fflush(stdout);
    }
    return exitCode;
}

} // namespace TransferCommand
