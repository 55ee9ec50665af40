// Times the reference list at N employees with 60 active list columns: the model's one query
// and sort, the window opening offscreen and its first paint, re-sorting and an incremental
// search, beside a raw SQLite read of the same fields. Prints the median of several openings;
// the last lines are the window opened and first painted at 100,000 employees (what the clerk
// waits for), as a ratio to the raw read of the same fields and in seconds.
// `reference_list_bench N` runs one size only (for a profiler).
#include "support/RandomName.h"
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "payroll/ReferenceListModel.h"
#include "payroll/ui/ReferenceList.h"
#include "shell/Session.h"
#include "storage/RefListLayout.h"
#include "storage/Transaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

class SilentMessages : public Messages
{
public:
    void showMessage(const QString &) override {}
    void showTimedMessage(const QString &) override {}
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }
};

constexpr int ActiveColumns = 60;
constexpr int Repeats = 5;

double ms(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

template <typename Step>
double median(Step step)
{
    std::vector<double> times;
    for (int i = 0; i < Repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(ms(timer));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Opening
{
    double paintedMs = 0;   // window opened and first painted
    double rawReadMs = 0;   // the same fields of every row, read raw
};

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
    // 60 active columns spread over earnings, deductions and base variables
    base.execute(QStringLiteral("UPDATE RefTitles SET Activity = 0"));
    base.execute(QStringLiteral("UPDATE RefTitles SET Activity = 1, Name = 'ستون ' || AutoCode WHERE AutoCode % 3 = 0 AND AutoCode <= 180"));
    QRandomGenerator random(1405);

    QElapsedTimer timer;
    timer.start();
    {
        // one prepared statement, one transaction: all 220 fields of each row
        Transaction transaction(base);
        QStringList places;
        for (int i = 1; i <= RefListLayout::FieldCount; ++i)
            places << QStringLiteral("?%1").arg(i);
        Statement insert = base.prepare(QStringLiteral("INSERT INTO RefList VALUES (%1)").arg(places.join(u',')));
        for (int i = 1; i <= n; ++i) {
            insert.reset();
            insert.bind(1, int64_t(i)).bind(2, int64_t(i * 7 % 1000003 + 1)).bind(3, randomName(random, 2))
                .bind(4, randomName(random, 3)).bind(5, int64_t(1));
            for (int p = 1; p <= RefListLayout::ColumnCount; ++p)
                insert.bind(RefListLayout::ordinalOfColumn(p) + 1, int64_t(random.bounded(1, 50'000'000)) * 10'000);
            for (int k = 0; k < RefListLayout::LoanSlots; ++k)
                insert.bind(RefListLayout::ordinalOfRemainder(k) + 1, int64_t(0)).bind(RefListLayout::ordinalOfGrant(k) + 1, int64_t(0));
            insert.bind(RefListLayout::Enabled + 1, int64_t(1));
            insert.run();
        }
        transaction.commit();
    }
    const double insertMs = ms(timer);

    AppContext context{state, startup.dataLink(), messages};
    ReferenceListModel probe(context);
    QStringList fields{QStringLiteral("HandyCode"), QStringLiteral("Family_Name"), QStringLiteral("Name"), QStringLiteral("Staff_Code")};
    for (const auto &column : probe.activeColumns())
        fields << QStringLiteral("C%1").arg(column.position);
    const double rawReadMs = median([&] {
        Statement raw = base.prepare(QStringLiteral("SELECT %1 FROM RefList WHERE Enabled <> 0").arg(fields.join(u',')));
        while (raw.step()) {
            (void)raw.text(1), (void)raw.text(2);
            for (int c = 4; c < fields.size(); ++c)
                (void)raw.int64(c);
        }
    });
    // what the list reads of every row at opening
    const double rawIdentityMs = median([&] {
        Statement raw = base.prepare(QStringLiteral("SELECT HandyCode, Family_Name, Name, Staff_Code FROM RefList WHERE Enabled <> 0"));
        while (raw.step())
            (void)raw.int64(0), (void)raw.text(1), (void)raw.text(2), (void)raw.int64(3);
    });
    const double modelMs = median([&] {
        ReferenceListModel model(context);
        model.load(SearchFilter());
    });
    double sortMs = 0, searchMs = 0;
    const double windowMs = median([&] { ReferenceList window(context); });
    const double paintedMs = median([&] {
        ReferenceList window(context);
        window.show();
        (void)window.grab();
    });
    {
        ReferenceList window(context);
        QElapsedTimer step;
        step.start();
        window.findChild<QAbstractButton *>(QStringLiteral("OP2"))->click();
        window.findChild<QAbstractButton *>(QStringLiteral("OP1"))->click();
        sortMs = ms(step) / 2;
        step.restart();
        window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromUtf8("ني"));
        searchMs = ms(step);
    }
    std::printf("N=%d, %d active columns (%zu)\n", n, ActiveColumns, probe.activeColumns().size());
    std::printf("  raw SQLite insert of the rows       %9.1f ms\n", insertMs);
    std::printf("  raw SQLite read of the same fields  %9.1f ms (median)\n", rawReadMs);
    std::printf("  raw SQLite read of the identity     %9.1f ms (median)\n", rawIdentityMs);
    std::printf("  model: query + rows + sort          %9.1f ms = %.2f x raw read\n", modelMs, modelMs / rawReadMs);
    std::printf("  ReferenceList window opening        %9.1f ms = %.2f x raw read\n", windowMs, windowMs / rawReadMs);
    std::printf("  window opened and first painted     %9.1f ms = %.2f x raw read\n", paintedMs, paintedMs / rawReadMs);
    std::printf("  window re-sort                      %9.1f ms\n", sortMs);
    std::printf("  window incremental search           %9.1f ms\n", searchMs);
    startup.shutDown();
    return {paintedMs, rawReadMs};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1) {
        run(QByteArray(argv[1]).toInt());
        return 0;
    }
    run(10000);
    const Opening opening = run(100000);
    std::printf("ratio: %.2f\n", opening.paintedMs / opening.rawReadMs);
    std::printf("seconds: %.3f\n", opening.paintedMs / 1000.0);
    return 0;
}
