#include "CycleCommands.h"

#include "AdminSession.h"
#include "ListFolderCheck.h"
#include "TerminalProgress.h"
#include "demo/DemoOrganisation.h"
#include "payroll/LastListCorrection.h"
#include "payroll/LastListDeletion.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthListCreation.h"
#include "payroll/NewListDate.h"
#include "storage/SearchFilter.h"

#include <cstdio>

namespace CycleCommands {

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

bool yearAndMonth(const QStringList &arguments)
{
    bool yearOk = false;
    bool monthOk = false;
    const int year = arguments.value(0).toInt(&yearOk);
    const int month = arguments.value(1).toInt(&monthOk);
    return arguments.size() == 2 && yearOk && monthOk && year >= 1 && month >= 1 && month <= 12;
}

bool employeeCount(const QStringList &arguments)
{
    bool ok = false;
    const int count = arguments.value(0).toInt(&ok);
    return arguments.size() == 1 && ok && count >= 1;
}

int createList(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    const int year = arguments[0].toInt();
    const int month = arguments[1].toInt();
    bool created = false;
    {
        TerminalProgress progress;
        created = MonthListCreation(session.context())
                      .create(year, month, NewListDate::checkDay(QString()).toInt(), [&progress](int64_t done, int64_t total) { progress.show(done, total); });
    }
    const int code = session.messages().finish(created);
    if (created)
        say(QStringLiteral("list %1/%2 created").arg(year).arg(month));
    return code;
}

int deleteLastList(const DataPaths &paths, const QStringList &)
{
    AdminSession session(paths);
    const std::optional<ListEntry> last = ListHistory::last(session.data().base());
    bool deleted = false;
    LastListDeletion deletion(session.context());
    if (last) {
        TerminalProgress progress;
        deleted = deletion.deleteLast([&progress](int64_t done, int64_t total) { progress.show(done, total); });
    } else {
        session.messages().showMessage(QStringLiteral("no monthly list to delete"));
    }
    const int code = session.messages().finish(deleted);
    if (deleted)
        say(QStringLiteral("list %1/%2 deleted").arg(last->Year).arg(last->Month)
            + (deletion.keptCopy().isEmpty() ? QString() : QStringLiteral("; its file is kept as ") + deletion.keptCopy()));
    return code;
}

int recalc(const DataPaths &paths, const QStringList &)
{
    AdminSession session(paths);
    LastListCorrection correction(session.context());
    bool done = false;
    int64_t count = 0;
    if (correction.open()) {
        std::vector<int64_t> rowIds;
        for (const MonthListRow &row : correction.rows(SearchFilter()))
            rowIds.push_back(row.rowId);
        count = int64_t(rowIds.size());
        TerminalProgress progress;
        done = correction.calculateAll(rowIds, [&progress](int64_t d, int64_t total) { progress.show(d, total); });
    }
    const int code = session.messages().finish(done);
    if (done)
        say(QStringLiteral("list %1/%2: %3 employees recalculated").arg(correction.list().Year).arg(correction.list().Month).arg(count));
    return code;
}

int demo(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    const int employees = arguments[0].toInt();
    if (session.data().rowCount(QStringLiteral("Employee")) > 0) {
        session.messages().showMessage(QStringLiteral("the data folder already has employees; run demo on a new folder (dolvira-admin init)"));
        return session.messages().finish(false);
    }
    bool filled = false;
    {
        TerminalProgress progress;
        filled = DemoOrganisation(session.context()).fill(employees, [&progress](int64_t done, int64_t total) { progress.show(done, total); });
    }
    const int code = session.messages().finish(filled);
    if (filled)
        say(QStringLiteral("demo organisation of %1 employees written").arg(employees));
    return code;
}

int check(const DataPaths &paths, const QStringList &)
{
    AdminSession session(paths);
    const QStringList problems = ListFolderCheck::problems(session.data());
    for (const QString &problem : problems)
        session.messages().showMessage(problem);
    // a month file History did not name is a finding, although recovery has moved it aside
    const bool sound = problems.isEmpty() && session.recovery().setAside.isEmpty() && session.recovery().notMoved.isEmpty();
    // what earlier runs set aside is kept for the clerk to look at; not a fault of the folder
    for (const QString &file : ListFolderCheck::setAsideFiles(session.data().paths()))
        session.messages().showMessage(file);
    const int code = session.messages().finish(sound);
    if (sound)
        say(QStringLiteral("data folder sound: the base database, History and every month file"));
    return code;
}

} // namespace CycleCommands
