// Times the employee list on a register of N employees: the list's one query, the window
// opening (query and grid model), sorting both ways, an incremental search and the first
// paint; beside raw SQLite inserts and reads of the same rows. The last lines are the window
// opened and first painted at the largest size (what the clerk waits for), as a ratio to the
// raw read and in seconds. `employee_list_bench N` runs one size only (for a profiler).
#include "support/RandomName.h"
#include "personnel/EmployeeListModel.h"
#include "personnel/EmployeeRecord.h"
#include "personnel/EmployeeSearchCriteria.h"
#include "personnel/EmployeeRepository.h"
#include "storage/SearchFilter.h"
#include "personnel/ui/EmployeeList.h"
#include "shell/Session.h"
#include "app/WorkingState.h"
#include "app/Messages.h"
#include "storage/Transaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Drops every message and answers every question yes, so the windows run with no one at the
// screen.
class SilentMessages : public Messages
{
public:
    void showMessage(const QString &) override {}
    void showTimedMessage(const QString &) override {}
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }
};

// Reads the elapsed time in milliseconds at nanosecond resolution without stopping the timer, so
// each figure is taken right after its step.
double ms(QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

struct Opening
{
    double clerkMs = 0;   // window opened and first painted
    double rawReadMs = 0;
};

// Each call builds a fresh register in a temporary folder, times each step, and prints one block
// for N. It returns the window-opening time and the raw read time; if start-up fails, it returns a
// zeroed Opening.
Opening run(int n)
{
    QTemporaryDir dir;
    WorkingState state;
    SilentMessages messages;
    Session startup(state, dir.path());
    if (!startup.run(QDate(2022, 4, 25))) {
        std::printf("start-up failed\n");
        return {};
    }
    Database &base = startup.dataLink().base();
    base.execute(QStringLiteral("INSERT INTO StaffGroup (AutoCode, HandyCode, Name) VALUES (1, 1, 'g')"));
    // A fixed seed makes the names and dates the same on every run, so runs can be compared.
    QRandomGenerator random(1405);

    // the register, written the way the program writes an employee row
    QElapsedTimer timer;
    timer.start();
    {
        Transaction transaction(base);
        Statement insert = base.prepare(QStringLiteral(
            "INSERT INTO Employee (AutoCode, HandyCode, Name, Family_Name, Job_Name, Entry_Date, Enabled) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1)"));
        for (int i = 1; i <= n; ++i) {
            insert.reset();
            // HandyCode is i*7 mod 1000003 plus 1, so codes do not follow the row order and
            // sorting by code has work to do: i=1 gives 8, and i=142858 gives 3+1=4. Entry dates
            // come out as 1360 to 1399, months 01 to 09, days 10 to 19.
            insert.bind(1, int64_t(i)).bind(2, int64_t(i * 7 % 1000003 + 1)).bind(3, randomName(random, 2))
                .bind(4, randomName(random, 3)).bind(5, randomName(random, 2))
                .bind(6, QStringLiteral("13%1/0%2/1%3").arg(60 + random.bounded(40)).arg(1 + random.bounded(9)).arg(random.bounded(10)));
            insert.run();
        }
        transaction.commit();
    }
    const double insertMs = ms(timer);

    timer.restart();
    Statement raw = base.prepare(QStringLiteral("SELECT HandyCode, Family_Name, Name, Job_Name, Entry_Date FROM Employee WHERE Enabled <> 0"));
    int64_t rawRows = 0;
    while (raw.step()) {
        // Column 1 is Family_Name. The other text columns are fetched too, so the raw loop reads
        // as much text as the list does, and rawRows counts rows whose family name is not empty.
        rawRows += raw.text(1).size() > 0 ? 1 : 0;
        (void)raw.text(2), (void)raw.text(3), (void)raw.text(4);
    }
    const double rawReadMs = ms(timer);

    AppContext context{state, startup.dataLink(), messages};
    EmployeeListModel model(context);
    timer.restart();
    // The model's open covers the query, the rows and the sort; the warm query below, without the
    // sort, shows what the sort adds.
    model.open();
    const double openModelMs = ms(timer);

    // the same query again, warm, without the sort: what the sort adds
    timer.restart();
    const std::vector<EmployeeListRow> listed = EmployeeRepository(base).listed(SearchFilter(), state.TodayText);
    const double listedMs = ms(timer);   // before the rows are freed
    const size_t listedRows = listed.size();

    timer.restart();
    model.setOrder(EmployeeListModel::Order::Code);
    const double sortCodeMs = ms(timer);
    timer.restart();
    model.setOrder(EmployeeListModel::Order::FamilyName);
    const double sortFamilyMs = ms(timer);

    timer.restart();
    int found = 0;
    // Six prefixes are typed one letter at a time, as incremental search does, and the total is
    // divided by 6 to give a per-keystroke figure. found counts the prefixes that matched a row.
    for (const char *typed : {"م", "ما", "ماه", "ماهر", "ني", "نيس"})
        found += model.find(QString::fromUtf8(typed)) >= 0;
    const double searchMs = ms(timer) / 6;

    EmployeeSearchCriteria criteria;
    criteria.familyName = QStringLiteral("ما");
    // The filter asks for a family-name prefix and at least 10 years of service, both as the
    // criteria's text fields.
    criteria.leastYears = QStringLiteral("10");
    timer.restart();
    const auto filtered = EmployeeRepository(base).listed(criteria.toFilter(state), state.TodayText);
    const double filteredMs = ms(timer);

    Opening opening;
    opening.rawReadMs = rawReadMs;
    timer.restart();
    {
        // The first window is timed from construction through show and its first grab. This is the
        // figure main reports, and the window is destroyed before the second one is built.
        EmployeeList window(context);
        window.show();
        (void)window.grab();
        opening.clerkMs = ms(timer);
    }
    timer.restart();
    {
        // The second window splits the same work apart: construction, a click on OP2, a search
        // text, and then show with a first paint, each timed on its own.
        EmployeeList window(context);
        const double windowMs = ms(timer);
        timer.restart();
        window.findChild<QAbstractButton *>(QStringLiteral("OP2"))->click();
        const double windowSortMs = ms(timer);
        timer.restart();
        // n*3 is set as text in the search box; with n=10000 that is 30000.
        window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::number(n * 3));
        const double windowSearchMs = ms(timer);
        timer.restart();
        window.show();
        const QPixmap painted = window.grab();
        const double paintMs = ms(timer);
        std::printf("N=%d\n", n);
        std::printf("  raw SQLite insert of the rows      %9.1f ms\n", insertMs);
        std::printf("  raw SQLite read of the rows        %9.1f ms  (%lld rows)\n", rawReadMs, (long long)rawRows);
        std::printf("  list query + rows, unsorted        %9.1f ms  = %.2f x raw read (%zu rows)\n", listedMs, listedMs / rawReadMs, listedRows);
        std::printf("  list query + rows + sort (model)   %9.1f ms  = %.2f x raw read\n", openModelMs, openModelMs / rawReadMs);
        std::printf("  sort by code / by family name      %9.1f / %.1f ms\n", sortCodeMs, sortFamilyMs);
        std::printf("  incremental search (per keystroke) %9.3f ms  (%d found)\n", searchMs, found);
        std::printf("  search filter query (%zu rows)      %9.1f ms  = %.2f x raw read\n", filtered.size(), filteredMs, filteredMs / rawReadMs);
        std::printf("  EmployeeList window opening        %9.1f ms  = %.2f x raw read\n", windowMs, windowMs / rawReadMs);
        std::printf("  window re-sort (OP2)               %9.1f ms\n", windowSortMs);
        std::printf("  window incremental search          %9.1f ms\n", windowSearchMs);
        std::printf("  window shown and first painted     %9.1f ms  (%dx%d)\n", paintMs, painted.width(), painted.height());
        std::printf("  window opened and first painted    %9.1f ms  = %.2f x raw read\n", opening.clerkMs, opening.clerkMs / rawReadMs);
    }
    // The session is shut down before the temporary folder is removed at the end of the scope.
    startup.shutDown();
    return opening;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is forced so windows can be built and painted with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1) {
        run(QByteArray(argv[1]).toInt());
        return 0;
    }
    // The 10000-row run prints its own block; only the 100000-row result feeds the final ratio and
    // seconds lines.
    run(10000);
    const Opening opening = run(100000);
    std::printf("ratio: %.2f\n", opening.clerkMs / opening.rawReadMs);
    std::printf("seconds: %.3f\n", opening.clerkMs / 1000.0);
    return 0;
}
