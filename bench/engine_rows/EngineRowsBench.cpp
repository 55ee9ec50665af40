// For orientation: N rows inserted through one prepared statement in one transaction, then read
// back whole, on SQLite (a file) and on PostgreSQL (the tests' throwaway server on a Unix socket).
// Medians of three runs; the last line is PostgreSQL's time over SQLite's.
#include "storage/Database.h"
#include "storage/Transaction.h"
#include "support/PgServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times {
    double insert = 0;
    double select = 0;
};

// Takes the values by copy, so sorting leaves the caller's vector unchanged. Index size/2 gives
// the middle of three values and the upper middle of an even count.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each round creates its own table, rows0 to rows2, so a round never inserts into rows left by an
// earlier one.
Times run(Database &db, int rows, int round)
{
    const QString table = QStringLiteral("rows%1").arg(round);
    db.execute(QStringLiteral("CREATE TABLE %1 (Id BIGINT, Amount BIGINT, Name TEXT)").arg(table));
    QElapsedTimer timer;
    timer.start();
    {
        Transaction transaction(db);
        Statement insert = db.prepare(QStringLiteral("INSERT INTO %1 (Id, Amount, Name) VALUES (?1, ?2, ?3)").arg(table));
        for (int i = 1; i <= rows; ++i)
            insert.bind(1, i).bind(2, int64_t(i) * 1234567).bind(3, QStringLiteral("کارمند %1").arg(i)).run();
        transaction.commit();
    }
    Times times;
    times.insert = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    Statement select = db.prepare(QStringLiteral("SELECT Id, Amount, Name FROM %1 ORDER BY Id").arg(table));
    int64_t sum = 0;
    qsizetype letters = 0;
    while (select.step()) {
        sum += select.int64(1);
        letters += select.text(2).size();
    }
    times.select = double(timer.nsecsElapsed()) / 1e9;
    // The amounts sum to rows(rows+1)/2 times 1234567; for 3 rows that is 6 times 1234567, which
    // is 7407402. letters confirms that the text was read. A mismatch is only printed, and the
    // times are still returned.
    if (sum != int64_t(rows) * (rows + 1) / 2 * 1234567 || letters == 0)
        std::printf("  wrong sum %lld\n", static_cast<long long>(sum));
    return times;
}

// The three rounds run on the same database, so rounds two and three run with the earlier tables
// still present.
Times medianOf(Database &db, int rows)
{
    std::vector<double> inserts, selects;
    for (int round = 0; round < 3; ++round) {
        const Times times = run(db, rows, round);
        inserts.push_back(times.insert);
        selects.push_back(times.select);
    }
    return {median(inserts), median(selects)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or zero count reads as 0 through atoi and is raised to 1 row.
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir dir;
    Database sqlite(dir.filePath(QStringLiteral("rows.db")), Database::Mode::Create);
    const Times file = medianOf(sqlite, rows);
    std::printf("sqlite     %d rows: insert %.3f s, select %.3f s\n", rows, file.insert, file.select);

    PgServer &server = PgServer::shared();
    // An empty target means no server was available; the command exits with 1 after the SQLite
    // line has already been printed.
    const QString target = server.createDatabase(QStringLiteral("bench"));
    if (target.isEmpty()) {
        std::printf("no server: %s\n", qPrintable(server.error()));
        return 1;
    }
    Database postgres(target);
    const Times pg = medianOf(postgres, rows);
    std::printf("postgresql %d rows: insert %.3f s, select %.3f s\n", rows, pg.insert, pg.select);
    // Ratios above 1 mean PostgreSQL took longer than the SQLite file for the same rows.
    std::printf("postgresql / sqlite: insert %.1f, select %.1f\n", pg.insert / file.insert, pg.select / file.select);
    return 0;
}
