// Times writing a month list out whole (dolvira-admin export-list) on a synthetic list of N
// employees stored out of code order, beside reading the same rows through the store by code
// and copying the month file. Medians of three; the last line is export / read at the largest N.
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListStore.h"
#include "reports/MonthListExport.h"
#include "shell/Session.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "storage/Statement.h"
#include "storage/Transaction.h"
#include "support/RandomName.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>

namespace {

// Elapsed nanoseconds converted to seconds.
double seconds(QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

// Sorts a copy and takes the element at size / 2; with three rounds that is values[1].
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// N rows in a shuffled order: 60 columns with figures (one in ten with ten-thousandths), the
// rest 0, loans on half.
void fillList(DataLink &data, int n)
{
    // A fixed seed, so names and amounts repeat from run to run.
    QRandomGenerator random(1401);
    std::vector<int32_t> codes(static_cast<size_t>(n));
    // Codes run from 1000 to 999 + n. A fixed mt19937 seed shuffles them, so HandyCode order
    // differs from insertion order while AutoCode climbs 1..n.
    std::iota(codes.begin(), codes.end(), 1000);
    std::shuffle(codes.begin(), codes.end(), std::mt19937(7));
    const QString path = data.paths().monthFile(1401, 1);
    // The month file for 1401/1 starts as a copy of the template before rows go in.
    AtomicFile::copy(data.paths().monthTemplate(), path);
    Database file(path);
    // One transaction covers every insert and is committed after the loop.
    Transaction together(file);
    Statement insert = file.prepare(RefListRow::insertSql());
    int32_t autoCode = 0;
    for (int32_t code : codes) {
        RefListRow row;
        row.AutoCode = ++autoCode;
        row.HandyCode = code;
        row.Name = randomName(random, 2);
        row.Family_Name = randomName(random, 3);
        row.Staff_Code = int32_t(random.bounded(1, 20));
        // Positions 3, 6, ..., 180: sixty columns, the rest left as a default RefListRow leaves
        // them.
        for (int position = 1; position <= 60; ++position) {
            const int64_t whole = random.bounded(1, 1000000000);
            // bounded(10) == 0 picks about one value in ten. That value gets 1..9999 extra ticks:
            // whole 5 plus 37 gives 50037 ticks, against 50000 for Amount::fromWhole(5) if a whole
            // is 10000 ticks.
            row.setColumn(position * 3, random.bounded(10) == 0 ? Amount::fromTicks(whole * 10000 + random.bounded(1, 10000))
                                                                : Amount::fromWhole(whole));
        }
        // Even codes get a first loan slot: remainder 1..49,999,999 and grant equal to the code.
        if (code % 2 == 0) {
            row.remainders[0] = Amount::fromWhole(random.bounded(1, 50000000));
            row.grants[0] = code;
        }
        row.bindAll(insert);
        insert.run();
    }
    together.commit();
    // Runs after the commit, recording 1401/1 with 30 in the base.
    HistoryStore::append(data.base(), 1401, 1, 30);
}

double run(int n)
{
    QTemporaryDir dir;
    WorkingState state;
    Session session(state, dir.path());
    // On a failed start the function returns 0, and that becomes the ratio if this is the last
    // size.
    if (!session.run(QDate(2022, 4, 25))) {
        std::printf("start-up failed: %s\n", qPrintable(session.errorText()));
        return 0;
    }
    DataLink &data = session.dataLink();
    QElapsedTimer timer;
    timer.start();
    // The fill time includes the template copy and the history append.
    fillList(data, n);
    const double fill = seconds(timer);

    const QString out = dir.filePath(QStringLiteral("list.csv"));
    const QString copy = dir.filePath(QStringLiteral("copy.MDB"));
    std::vector<double> exports, reads, copies;
    int64_t written = 0;
    for (int round = 0; round < 3; ++round) {
        timer.restart();
        const MonthListExport::Result result = MonthListExport::writeMonth(data, 1401, 1, out);
        exports.push_back(seconds(timer));
        if (result.outcome != MonthListExport::Result::Outcome::Written)
            std::printf("  not written: %s\n", qPrintable(result.message));
        written = result.rows;

        timer.restart();
        {
            Database file = MonthFile::open(data.paths(), ListEntry{1, 1401, 1, 30}, Database::Mode::ReadOnly);
            int64_t rows = 0;
            // Only counts the rows; the read time is the store's by-code walk.
            MonthListStore(file).forEachRowByCode([&](const RefListRow &) { ++rows; });
        }
        reads.push_back(seconds(timer));

        timer.restart();
        AtomicFile::copy(data.paths().monthFile(1401, 1), copy);
        copies.push_back(seconds(timer));
    }
    const double exported = median(exports), read = median(reads);
    std::printf("N=%d (medians of 3)\n", n);
    std::printf("  list written into its file      %8.3f s\n", fill);
    std::printf("  export-list                     %8.3f s  (%lld rows, %.1f MB)\n", exported, (long long)written,
                double(QFileInfo(out).size()) / 1e6);
    std::printf("  rows read by code alone         %8.3f s\n", read);
    std::printf("  month file copied (%.1f MB)     %8.3f s\n", double(QFileInfo(copy).size()) / 1e6, median(copies));
    // The same ratio is returned and becomes the last line when this is the largest N.
    std::printf("  export / read                   %8.2f\n", exported / read);
    session.shutDown();
    return exported / read;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Arguments replace the defaults; std::max turns a non-numeric or zero argument, which toInt
    // reads as 0, into 1.
    std::vector<int> sizes{10000, 100000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::max(1, QByteArray(argv[i]).toInt()));
    }
    double ratio = 0;
    for (int n : sizes)
        ratio = run(n);
    std::printf("ratio: %.2f\n", ratio);
    return 0;
}
