#include "TransferCommand.h"

#include "AdminSession.h"
#include "EmployeeNumbers.h"
#include "TerminalProgress.h"
#include "transfer/TransferChoice.h"

#include <cstdio>

namespace TransferCommand {

namespace {

const QString NoListText = QStringLiteral("ليست ماه %2 سال %1 وجود ندارد");
const QString NotInListText = QStringLiteral("اين شماره هاي كارمندي در ليست ماه نيستند: %1");

// The numbers after --handy; empty when one of them is not a number.
std::optional<QList<uint32_t>> handyCodes(const QStringList &arguments)
{
    if (arguments.size() == 4 || (arguments.size() == 5 && arguments[4] == QStringLiteral("--all")))
        return QList<uint32_t>{};
    if (arguments.size() != 6 || arguments[4] != QStringLiteral("--handy"))
        return std::nullopt;
    return EmployeeNumbers::list(arguments[5]);
}

} // namespace

bool accepts(const QStringList &arguments)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = arguments.value(1).toInt(&yearOk);
    const int month = arguments.value(2).toInt(&monthOk);
    return EmployeeNumbers::one(arguments.value(0)) && yearOk && monthOk && year >= 1 && month >= 1 && month <= 12 && !arguments.value(3).isEmpty()
           && handyCodes(arguments);
}

int run(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    const int year = arguments[1].toInt();
    const int month = arguments[2].toInt();
    TransferChoice choice(session.context());
    std::optional<ListEntry> list;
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
    const QList<uint32_t> given = *handyCodes(arguments);
    const QList<uint32_t> notListed = choice.picks().chooseNumbers(given);
    if (!notListed.isEmpty()) {
        QStringList numbers;
        for (uint32_t number : notListed)
            numbers << QString::number(number);
        session.messages().showMessage(NotInListText.arg(numbers.join(QStringLiteral("، "))));
        return session.messages().finish(false);
    }

    const std::optional<TransferSend> send = choice.prepare(arguments[0].toInt());
    bool delivered = false;
    if (send) {
        TerminalProgress progress;
        delivered = send->run({arguments[3], false}, nullptr, [&progress](int64_t done, int64_t total) { progress.show(done, total); });
    }
    const int exitCode = session.messages().finish(delivered);
    if (delivered) {
        std::fprintf(stdout, "%s\n", QStringLiteral("%1 employees of %2/%3 written to %4").arg(send->count()).arg(year).arg(month).arg(arguments[3]).toUtf8().constData());
        std::fflush(stdout);
    }
    return exitCode;
}

} // namespace TransferCommand
