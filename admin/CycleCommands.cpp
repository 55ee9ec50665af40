/*
 * Runs the monthly-cycle commands. Each opens an AdminSession on the locked folder, works through
 * the payroll classes with terminal progress, and returns messages().finish(ok) as its exit code.
 * A success line is printed on stdout only after finish, so it comes after the messages. The two
 * predicates check only the shape of the words; NewListDate and the session decide whether the
 * values are allowed.
 */
#include "CycleCommands.h"

#include "AdminSession.h"
#include "ListFolderCheck.h"
#include "TerminalProgress.h"
#include "demo/DemoDataFolder.h"
#include "demo/DemoOrganisation.h"
#include "payroll/LastListDeletion.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "payroll/MonthListModel.h"
#include "payroll/NewListDate.h"

#include <cstdio>

namespace CycleCommands {

namespace {

void say(const QString &line)
{
    // Writes through stdio as UTF-8 and flushes at once, so the line is out before the command
    // returns.
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

bool yearAndMonth(const QStringList &arguments)
{
    bool yearOk = false;
    bool monthOk = false;
    // dayOk starts true for two words, so the day is checked only when a third word is present:
    // "2024 13" fails on the month and "2024 3 x" on the day.
    bool dayOk = arguments.size() == 2;
    arguments.value(0).toLongLong(&yearOk); // any whole number: the list's rule answers for the rest
    const int month = arguments.value(1).toInt(&monthOk);
    if (arguments.size() == 3)
        arguments[2].toInt(&dayOk);
    return (arguments.size() == 2 || arguments.size() == 3) && yearOk && monthOk && dayOk && month >= 1 && month <= 12;
}

bool employeeCount(const QStringList &arguments)
{
    bool ok = false;
    const int count = arguments.value(0).toInt(&ok);
    // arguments[0] is read only after size() == 1 holds. "office" passes, while "0" or "-5" fail.
    return arguments.size() == 1 && ((ok && count >= 1) || arguments[0] == QLatin1String("office"));
}

int createList(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    // the window's rule: its proposal is the earliest month and gives the day; what the window
    // would put right is refused here, never changed behind the administrator's back
    const NewListDate date(HistoryStore::last(session.data().base()), session.state().TodayYear, session.state().TodayMonth);
    // Without DAY, the day NewListDate proposes is used; the refusal check gets all three words as
    // typed.
    const QString day = arguments.size() > 2 ? arguments[2] : date.proposedDay();
    if (const std::optional<QString> refused = date.refusalOfTyped(arguments[0], arguments[1], day)) {
        session.messages().showMessage(*refused);
        return session.messages().finish(false);
    }
    // The words have passed refusalOfTyped here, so toInt reads them as the year and month.
    const int year = arguments[0].toInt();
    const int month = arguments[1].toInt();
    bool created = false;
    {
        // The block ends the progress object before finish writes its messages.
        TerminalProgress progress;
        created = MonthListCreation(session.context())
                      .create(year, month, day.toInt(), progress.callback());
    }
    const int code = session.messages().finish(created);
    if (created)
        say(QStringLiteral("list %1/%2 created").arg(year).arg(month));
    return code;
}

int deleteLastList(const DataPaths &paths, const QStringList &)
{
    AdminSession session(paths);
    // The last list is looked up before deleting so that the success line can name it; last-> is
    // reached only when deleted is true, which needs a last list.
    const std::optional<ListEntry> last = HistoryStore::last(session.data().base());
    bool deleted = false;
    LastListDeletion deletion(session.context());
    if (last) {
        TerminalProgress progress;
        deleted = deletion.deleteLast(progress.callback());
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
    // what the correction window's calculate-all does on opening, days of the month included
    MonthListModel list(session.context());
    bool done = false;
    int64_t count = 0;
    if (list.open()) {
        // The row count is taken before calculating. When open fails, done stays false and finish
        // reports a failure.
        count = int64_t(list.rows().size());
        TerminalProgress progress;
        done = list.calculateAll(progress.callback());
    }
    const int code = session.messages().finish(done);
    if (done)
        say(QStringLiteral("list %1/%2: %3 employees recalculated").arg(list.correction().list().Year).arg(list.correction().list().Month).arg(count));
    return code;
}

int demo(const DataPaths &paths, const QStringList &arguments)
{
    AdminSession session(paths);
    // "office" reads as 0 here, but employees is used only on the numeric path.
    const int employees = arguments[0].toInt();
    // Any existing employee row refuses both kinds of demo before anything is written.
    if (session.data().rowCount(QStringLiteral("Employee")) > 0) {
        session.messages().showMessage(QStringLiteral("the data folder already has employees; run demo on a new folder (dolvira-admin init)"));
        return session.messages().finish(false);
    }
    bool filled = false;
    if (arguments[0] == QLatin1String("office")) {
        // the small office the gallery shows: definitions, totals, loans, a list and letterhead
        filled = DemoDataFolder(session.context()).fill();
        const int code = session.messages().finish(filled);
        if (filled)
            say(QStringLiteral("demo office of %1 employees written, with a first list").arg(DemoDataFolder(session.context()).employeeCount()));
        return code;
    }
    {
        TerminalProgress progress;
        filled = DemoOrganisation(session.context()).fill(employees, progress.callback());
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
