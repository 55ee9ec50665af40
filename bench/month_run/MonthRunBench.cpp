// Times the monthly cycle on a synthetic organisation of N employees: creating a list,
// recalculating every employee and deleting the list; beside the raw insert of the same rows
// into a fresh SQLite file through one prepared statement in one transaction. The last line is
// the ratio of creation to the raw insert at the largest N.
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "demo/DemoOrganisation.h"
#include "payroll/LastListCorrection.h"
#include "payroll/LastListDeletion.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListCreation.h"
#include "payroll/MonthListStore.h"
#include "shell/Session.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "storage/SearchFilter.h"
#include "storage/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// Prints only the first three messages, cut to 200 characters. Timed messages are neither counted
// nor printed.
class CountingMessages : public Messages
{
public:
    void showMessage(const QString &text) override
    {
        ++shown;
        if (shown <= 3)
            std::printf("  message: %s\n", qPrintable(text.left(200)));
    }
    void showTimedMessage(const QString &) override {}
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }
    int shown = 0;
};

double seconds(QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// ru_maxrss, which is kilobytes on Linux; the caller divides by 1024 for MB.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One round's four timings in seconds, gathered so medianOf can pick each field.
struct Figures
{
    double create = 0, recalc = 0, remove = 0, raw = 0;
};

// One round: the list created, recalculated and deleted; the created rows inserted raw.
Figures round(AppContext &context, const QString &scratch)
{
    Figures figures;
    QElapsedTimer timer;
    timer.start();
    // A failed creation is only printed; the round goes on and its times still count.
    if (!MonthListCreation(context).create(1401, 1, 30))
        std::printf("  creation failed\n");
    figures.create = seconds(timer);

    std::vector<RefListRow> rows;
    {
        // The created rows are copied into memory, so the raw insert writes exactly what creation
        // wrote.
        std::optional<MonthFile> last = MonthFile::openLast(context.data, Database::Mode::ReadOnly);
        MonthListStore(last->file()).forEachRow([&](const RefListRow &row) { rows.push_back(row); });
    }

    {
        LastListCorrection correction(context);
        correction.open();
        // The timer restarts after open(), so opening is not counted, but gathering the codes is.
        timer.restart();
        std::vector<int32_t> codes;
        for (const MonthListRow &row : correction.rows(SearchFilter()))
            codes.push_back(row.code);
        correction.calculateAll(codes);
        figures.recalc = seconds(timer);
    }

    timer.restart();
    // Deleting the list lets the next round create the same month again.
    LastListDeletion(context).deleteLast();
    figures.remove = seconds(timer);

    const QString rawPath = scratch + QStringLiteral("/raw.MDB");
    // The old raw file goes first, so each round starts from a fresh template copy.
    QFile::remove(rawPath);
    AtomicFile::copy(context.data.paths().monthTemplate(), rawPath);
    timer.restart();
    {
        Database raw(rawPath);
        // The commit is inside the timed block, so the raw time includes it.
        Transaction transaction(raw);
        Statement insert = raw.prepare(RefListRow::insertSql());
        for (const RefListRow &row : rows) {
            row.bindAll(insert);
            insert.run();
        }
        transaction.commit();
    }
    figures.raw = seconds(timer);
    return figures;
}

double run(int n, int rounds)
{
    QTemporaryDir dir;
    // Setting MONTH_RUN_KEEP keeps the temporary directory.
    dir.setAutoRemove(!qEnvironmentVariableIsSet("MONTH_RUN_KEEP"));   // to look into the files afterwards
    WorkingState state;
    CountingMessages messages;
    Session startup(state, dir.path());
    if (!startup.run(QDate(2022, 4, 25))) {
        std::printf("start-up failed: %s\n", qPrintable(startup.errorText()));
        return 0;
    }
    AppContext context{state, startup.dataLink(), messages, startup.evaluator()};
    QElapsedTimer timer;
    timer.start();
    if (!DemoOrganisation(context).fill(n))
        std::printf("the organisation could not be written\n");
    const double fill = seconds(timer);

    std::vector<Figures> all;
    for (int i = 0; i < rounds; ++i)
        all.push_back(round(context, dir.path()));
    // Takes a pointer to a Figures member, so one lambda gives the median of any of the four
    // timings.
    auto medianOf = [&](double Figures::*field) {
        std::vector<double> values;
        for (const Figures &f : all)
            values.push_back(f.*field);
        return median(values);
    };
    const double create = medianOf(&Figures::create), raw = medianOf(&Figures::raw);
    std::printf("N=%d (medians of %d rounds; 60 calculated columns, loans on half)\n", n, rounds);
    std::printf("  demo organisation written     %8.3f s\n", fill);
    std::printf("  create-list                   %8.3f s\n", create);
    std::printf("  recalc-all                    %8.3f s\n", medianOf(&Figures::recalc));
    std::printf("  delete-last-list              %8.3f s\n", medianOf(&Figures::remove));
    std::printf("  raw insert of the same rows   %8.3f s\n", raw);
    std::printf("  create / raw insert           %8.2f\n", create / raw);
    std::printf("  messages shown                %8d\n", messages.shown);
    std::printf("  peak memory so far            %8.1f MB\n", double(peakKilobytes()) / 1024);
    startup.shutDown();
    return create / raw;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Unset, zero or negative values fall back to 3 rounds.
    const int rounds = qEnvironmentVariableIntValue("MONTH_RUN_ROUNDS") > 0 ? qEnvironmentVariableIntValue("MONTH_RUN_ROUNDS") : 3;
    // sizes may be given on the command line; the ratio is that of the last
    std::vector<int> sizes{10000, 100000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::max(1, QByteArray(argv[i]).toInt()));
    }
    double ratio = 0;
    for (int n : sizes)
        ratio = run(n, rounds);
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}
