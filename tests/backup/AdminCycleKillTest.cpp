// dolvira-admin create-list and delete-last-list killed at random instants: after the next
// start's recovery the data folder is exactly as before the command or as after it (History,
// the month files and their contents, every loan's remainder), and the cycle goes on.
#include "backup/BackupFixture.h"
#include "storage/Database.h"
#include "support/DatabaseContent.h"
#include "storage/DataPaths.h"
#include "support/TestRegistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <limits>

int killRuns();

namespace {

// create-list YEAR MONTH for the n-th month after this one: the first list may not come sooner
QStringList createListAfterToday(int n)
{
    const auto [year, month] = BackupFixture::monthAfterToday(n);
    return {QStringLiteral("create-list"), QString::number(year), QString::number(month)};
}

int runAdmin(const QStringList &arguments)
{
    QProcess admin;
    admin.start(QStringLiteral(DOLVIRA_ADMIN), arguments);
    if (!admin.waitForFinished(120000))
        return -1;
    return admin.exitStatus() == QProcess::NormalExit ? admin.exitCode() : -1;
}


// What must be all old or all new after a killed creation or deletion.
struct FolderState
{
    QStringList history;                 // "AutoCode year/month/day"
    QMap<QString, QByteArray> monthFiles; // every file in DATA/LISTS, hidden ones too, with its contents
    QList<qint64> remainders;            // VamDeliver.RemainedValue in rowid order

    bool operator==(const FolderState &) const = default;

    static FolderState of(const DataPaths &paths)
    {
        FolderState state;
        Database base(paths.baseDatabase(), Database::Mode::ReadOnly);
        Statement history = base.prepare(QStringLiteral("SELECT AutoCode, Year, Month, Day FROM History ORDER BY rowid"));
        while (history.step())
            state.history << QStringLiteral("%1 %2/%3/%4").arg(history.int64(0)).arg(history.int64(1)).arg(history.int64(2)).arg(history.int64(3));
        Statement loans = base.prepare(QStringLiteral("SELECT RemainedValue FROM VamDeliver ORDER BY rowid"));
        while (loans.step())
            state.remainders << loans.int64(0);
        const QStringList files = QDir(paths.listsDir()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : files) {
            Database file(paths.listsDir() + u'/' + name, Database::Mode::ReadOnly);
            state.monthFiles.insert(name, databaseContentDigest(file));
        }
        return state;
    }
};

} // namespace

class AdminCycleKillTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QCOMPARE(admin({QStringLiteral("init")}), 0);
        QCOMPARE(admin({QStringLiteral("demo"), QStringLiteral("200")}), 0);
        // a first list, so that creating the next one posts loans and deleting it reverses them
        QCOMPARE(admin(createListAfterToday(1)), 0);
    }

    void cycleCommandsRefuseWhatCannotBeDone_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::newRow("month 13") << QStringList{"create-list", "1401", "13"} << 1;
        QTest::newRow("no month") << QStringList{"create-list", "1401"} << 1;
        QTest::newRow("no employees count") << QStringList{"demo", "many"} << 1;
        QTest::newRow("a list not after the last") << QStringList{"create-list", "1400", "12"} << 3;
        QTest::newRow("demo on a filled folder") << QStringList{"demo", "10"} << 3;
        QTest::newRow("sound folder") << QStringList{"check"} << 0;
    }

    void cycleCommandsRefuseWhatCannotBeDone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        const FolderState before = FolderState::of(paths());
        QCOMPARE(admin(arguments), code);
        QVERIFY(FolderState::of(paths()) == before);
    }

    void checkFindsAMonthFileHistoryDoesNotName()
    {
        const QString stray = paths().monthFile(1399, 1);
        QVERIFY(QFile::copy(paths().monthTemplate(), stray));
        QCOMPARE(admin({QStringLiteral("check")}), 3);
        QVERIFY(!QFile::exists(stray)); // moved aside, not deleted
        QCOMPARE(admin({QStringLiteral("check")}), 0);
    }

    void killedCreationsAndDeletionsLeaveBeforeOrAfter()
    {
        const QStringList create = createListAfterToday(2);
        const QStringList remove{QStringLiteral("delete-last-list")};
        const FolderState withoutList = FolderState::of(paths());
        // the whole span of each command, timed as the kills are: from its start to its end
        const qint64 createSpan = timedAdmin(create);
        QVERIFY(createSpan > 0);
        const FolderState withList = FolderState::of(paths());
        QVERIFY(withList.history.size() == withoutList.history.size() + 1);
        QVERIFY(withList.remainders != withoutList.remainders);   // the first list's loans were posted
        const qint64 removeSpan = timedAdmin(remove);
        QVERIFY(removeSpan > 0);
        QVERIFY(FolderState::of(paths()) == withoutList);

        // the narrowest windows, hit exactly: the month file renamed into place before History
        // names it, and History without the row before the file is gone
        const int named = qMax(1, killRuns() / 50);
        for (int run = 0; run < named; ++run) {
            QCOMPARE(killedAt("after-rename", create), QStringLiteral("crashed"));
            QVERIFY2(FolderState::of(paths()) == withoutList, "a creation killed after the rename");
            QCOMPARE(admin(create), 0);
            QCOMPARE(killedAt("after-commit", remove), QStringLiteral("crashed"));
            QVERIFY2(FolderState::of(paths()) == withoutList, "a deletion killed after History's commit");
        }

        // instants drawn evenly over the command's whole span
        const int runs = killRuns();
        int creationsKilled = 0, creationsDone = 0, deletionsKilled = 0, deletionsDone = 0, endedFirst = 0;
        QMap<QString, int> landed;   // what each kill interrupted, read from what it left
        bool listThere = false;
        // a loaded machine stretches every span: the normal run stops in time, saying so, before
        // QtTest's watchdog would end it (the long run has its limit raised to fit)
        QElapsedTimer budget;
        budget.start();
        const qint64 budgetMs = runs > 50 ? std::numeric_limits<qint64>::max() : 200000;
        int done = 0;
        for (int run = 0; run < runs && budget.elapsed() < budgetMs; ++run, ++done) {
            const qint64 span = listThere ? removeSpan : createSpan;
            const qint64 delay = QRandomGenerator::global()->bounded(span + 1);
            QProcess child;
            child.start(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), m_root.path()} + (listThere ? remove : create));
            QVERIFY(child.waitForStarted());
            QElapsedTimer timer;
            timer.start();
            while (timer.nsecsElapsed() / 1000 < delay && child.state() == QProcess::Running)
                QThread::usleep(qMin<qint64>(200, delay - timer.nsecsElapsed() / 1000 + 1));
            if (child.state() != QProcess::Running)
                ++endedFirst;
            child.kill();
            child.waitForFinished();
            ++landed[interrupted(listThere)];
            // the next start clears what the killed run left, and finds the folder sound
            QCOMPARE(admin({QStringLiteral("check")}), 0);
            const FolderState now = FolderState::of(paths());
            const QString when = QStringLiteral("%1 killed after %2 us").arg(listThere ? QStringLiteral("deletion") : QStringLiteral("creation")).arg(delay);
            QVERIFY2(now == withoutList || now == withList, qPrintable(when));
            const bool listNow = now == withList;
            if (listThere)
                (listNow ? deletionsKilled : deletionsDone)++;
            else
                (listNow ? creationsDone : creationsKilled)++;
            listThere = listNow;
        }
        if (done < runs)
            qInfo("time budget spent: %d of %d kills made", done, runs);
        qInfo("%d kills over spans of %lld ms (create-list) and %lld ms (delete-last-list), %d ended before their kill: "
              "creation %d left before, %d after; deletion %d left before, %d after; %d kills at each named point",
              done, createSpan / 1000, removeSpan / 1000, endedFirst, creationsKilled, creationsDone, deletionsKilled, deletionsDone,
              named);
        QStringList where;
        for (auto it = landed.cbegin(); it != landed.cend(); ++it)
            where << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
        qInfo("where the kills landed: %s", qPrintable(where.join(QStringLiteral("; "))));
        // the cycle goes on from whichever state the last kill left
        if (listThere)
            QCOMPARE(admin(remove), 0);
        QCOMPARE(admin(create), 0);
        QVERIFY(FolderState::of(paths()) == withList);
        QCOMPARE(admin(createListAfterToday(3)), 0);
        QCOMPARE(admin({QStringLiteral("check")}), 0);
    }

private:
    DataPaths paths() const { return DataPaths(m_root.path()); }
    int admin(const QStringList &arguments) const { return runAdmin(QStringList{QStringLiteral("--data"), m_root.path()} + arguments); }

    // What a killed creation of 1401/2 (or deletion of it) had reached, from what it left behind.
    QString interrupted(bool deleting) const
    {
        const DataPaths p = paths();
        const bool hidden = !QDir(p.listsDir()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty();
        const QString prefix = deleting ? QStringLiteral("deletion: ") : QStringLiteral("creation: ");
        // a journal left in the base database is rolled back by the next start, not read here
        if (QFileInfo::exists(p.baseDatabase() + QStringLiteral("-journal")))
            return prefix + QStringLiteral("within the base database's commit");
        const bool file = QFileInfo::exists(p.monthFile(1401, 2));
        bool named = false;
        {
            Database base(p.baseDatabase(), Database::Mode::ReadOnly);
            Statement row = base.prepare(QStringLiteral("SELECT 1 FROM History WHERE Year = 1401 AND Month = 2"));
            named = row.step();
        }
        if (deleting)
            return prefix + (named ? QStringLiteral("before History's commit") : file ? QStringLiteral("after History's commit, before the file's removal") : QStringLiteral("after its end"));
        if (named)
            return prefix + QStringLiteral("after History's commit");
        if (file)
            return prefix + QStringLiteral("after the month file's rename, before History's commit");
        return prefix + (hidden ? QStringLiteral("while the month file was built") : QStringLiteral("before any file was written"));
    }

    // Runs a command to its end; its duration in microseconds from its start, or -1 when it failed.
    qint64 timedAdmin(const QStringList &arguments) const
    {
        QProcess child;
        child.start(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), m_root.path()} + arguments);
        if (!child.waitForStarted())
            return -1;
        QElapsedTimer timer;
        timer.start();
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return -1;
        return timer.nsecsElapsed() / 1000;
    }

    // Runs a command that kills itself at a named point, then the next start's check: "crashed"
    // when it died there and the check found the folder sound.
    QString killedAt(const char *point, const QStringList &arguments) const
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DOLVIRA_TEST_KILL_AT"), QString::fromLatin1(point));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), m_root.path()} + arguments);
        if (!child.waitForFinished(120000))
            return QStringLiteral("did not end");
        if (child.exitStatus() != QProcess::CrashExit)
            return QStringLiteral("ended with %1 without reaching %2").arg(child.exitCode()).arg(QLatin1String(point));
        const int check = admin({QStringLiteral("check")});
        return check == 0 ? QStringLiteral("crashed") : QStringLiteral("check exited with %1").arg(check);
    }

    QTemporaryDir m_root;
};

int killRuns()
{
    return qEnvironmentVariableIsSet("DOLVIRA_KILL_RUNS") ? qEnvironmentVariableIntValue("DOLVIRA_KILL_RUNS") : 50;
}

void allowLongKillRuns()
{
    // QtTest reads its time limit for one test function once, at the first test it runs
    if (killRuns() > 50 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + qint64(killRuns()) * 5000));
}

DOLVIRA_TEST_CLASS(AdminCycleKillTest)

#include "AdminCycleKillTest.moc"
