/*
 * Drives Session start-ups on temporary folders: a first install, a second start over existing
 * data, starts after a killed install or restore, refused starts over a bad or missing base
 * database or an uncreatable folder, and the single-holder rule of DataFolderLock. Each case first
 * builds a folder with one Session, then damages or plants files and checks what a later Session
 * does and which text it reports. The lock race starts copies of this test program with
 * --take-lock, each running takeLockAsChild, and reads one line back from each.
 */
#include "shell/Session.h"
#include "storage/Database.h"
#include "storage/DataFolderInstaller.h"
#include "storage/DataFolderLock.h"
#include "storage/StartupError.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/file.h>

// First start, later starts, and every way the data folder can be wrong.
class InstallTest : public QObject
{
    Q_OBJECT
private:
    // Empty when the file cannot be opened, so a missing file and an empty one read alike.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void firstStartCreatesTheWholeTree()
    {
        QTemporaryDir dir;
        WorkingState state;
        // Neither home nor its parent exists, so run() has to create the whole path.
        Session startup(state, dir.path() + QStringLiteral("/new/home"));
        QVERIFY2(startup.run(QDate(2022, 4, 25)), qPrintable(startup.errorText()));
        QVERIFY(startup.installedNow());
        const DataPaths p = startup.paths();
        // Each listed folder and file of the data tree must exist once run() returns true.
        for (const QString &folder : {p.listsDir(), p.groupsDir(), p.tablesDir(), p.pictureDir(), p.bankDir(), p.backupDir(), p.bimehDir()})
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        for (const QString &file : {p.baseDatabase(), p.monthListDatabase(), p.monthTemplate(), p.groupTemplate(), p.tableTemplate()})
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        // No hidden .install-* staging folder may remain after a finished install.
        QVERIFY(QDir(p.root()).entryList({QStringLiteral(".install-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
        // The test date 2022-04-25 must appear as the solar date 1401/02/05, with the leading
        // space part of the expected text.
        QCOMPARE(state.TodayText, QStringLiteral(" 1401/02/05"));
        QCOMPARE(state.InstallPath, p.root());
        QCOMPARE(state.MonthNames.size(), 12);
        QVERIFY(state.LetterheadLogo.image().isNull()); // no pictures yet, and no complaint
        startup.shutDown();
    }

    void installationIsIdempotent()
    {
        QTemporaryDir dir;
        {
            WorkingState state;
            Session first(state, dir.path());
            QVERIFY(first.run());
            // A row written through the first session must survive the second start.
            first.dataLink().base().execute(QStringLiteral("INSERT INTO Job (AutoCode, HandyCode, Name) VALUES (1, 7, 'x')"));
            first.shutDown();
        }
        WorkingState state;
        Session second(state, dir.path());
        QVERIFY(second.run());
        // The second start finds the tree and installs nothing.
        QVERIFY(!second.installedNow());
        QCOMPARE(second.dataLink().rowCount(QStringLiteral("Job")), 1);
        // 200 RefTitles rows and not 400: the fixed rows are not added a second time.
        QCOMPARE(second.dataLink().rowCount(QStringLiteral("RefTitles")), 200);
        second.shutDown();
    }

    void killedInstallationLeavesNothingThatCountsAsInstalled()
    {
        QTemporaryDir dir;
        // what a kill half way leaves: a staging folder with a partial tree, and no DATA
        const QString staging = dir.path() + QStringLiteral("/.install-abc123");
        // The staging folder holds a DATA/LISTS path and a four-byte BASE.MDB that is no database.
        QVERIFY(QDir().mkpath(staging + QStringLiteral("/DATA/LISTS")));
        QFile partial(staging + QStringLiteral("/DATA/BASE.MDB"));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write("half");
        partial.close();

        WorkingState state;
        Session startup(state, dir.path());
        // A leftover staging folder alone does not count as an install, so this start installs
        // afresh and reports installedNow.
        QVERIFY2(startup.run(), qPrintable(startup.errorText()));
        QVERIFY(startup.installedNow());
        // The start removes the staging folder it did not make.
        QVERIFY(!QFileInfo::exists(staging));
        QCOMPARE(startup.dataLink().rowCount(QStringLiteral("RefTitles")), 200);
        startup.shutDown();
    }

    void badBaseDatabaseIsRefusedAndLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("foreignSqlite");
        QTest::newRow("random bytes") << QByteArray("this is not a database at all, just text\n").repeated(100) << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // Only the 16-byte SQLite magic header, ending in its NUL, with no page after it.
        QTest::newRow("truncated sqlite header") << QByteArray("SQLite format 3\0", 16) << false;
        // A valid SQLite file whose only table is another program's Customers table.
        QTest::newRow("another program's database") << QByteArray() << true;
    }
    void badBaseDatabaseIsRefusedAndLeftUntouched()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, foreignSqlite);
        QTemporaryDir dir;
        {
            WorkingState state;
            Session install(state, dir.path());
            QVERIFY(install.run());
            install.shutDown();
        }
        const QString base = DataPaths(dir.path()).baseDatabase();
        QVERIFY(QFile::remove(base));
        // The installed base is removed first so the planted file takes its place at the same
        // path.
        if (foreignSqlite) {
            Database foreign(base, Database::Mode::Create);
            foreign.execute(QStringLiteral("CREATE TABLE Customers (Id INTEGER, Name TEXT); INSERT INTO Customers VALUES (1, 'a')"));
        } else {
            QFile file(base);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The QFile closes as this block ends, so the bytes are on disk before they are read
            // back.
            file.write(content);
        }
        const QByteArray before = readAll(base);

        WorkingState state;
        Session startup(state, dir.path());
        QVERIFY(!startup.run());
        // The start fails with the same refusal text for each kind of bad file.
        QVERIFY(startup.errorText().contains(QStringLiteral("فايل اطلاعات پايه معتبر نيست")));
        // The refused file is byte for byte as it was, and the absence of a rollback journal
        // beside it shows nothing began writing to it.
        QCOMPARE(readAll(base), before);
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("-journal")));
    }

    void missingBaseDatabaseIsReported()
    {
        QTemporaryDir dir;
        {
            WorkingState state;
            Session install(state, dir.path());
            QVERIFY(install.run());
            install.shutDown();
        }
        // Only the base file is removed; the rest of DATA stays in place.
        QVERIFY(QFile::remove(DataPaths(dir.path()).baseDatabase()));
        WorkingState state;
        Session startup(state, dir.path());
        QVERIFY(!startup.run());
        QVERIFY(startup.errorText().startsWith(QStringLiteral("فايل اطلاعات پايه پيدا نشد")));
        // a DATA folder without its base database is never silently re-created empty
        QVERIFY(!QFileInfo::exists(DataPaths(dir.path()).baseDatabase()));
    }

    void unwritableDataFolderIsReported()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        WorkingState state;
        // The parent of home is a regular file, so no folder can be created there and run() must
        // fail.
        Session startup(state, blocker.fileName() + QStringLiteral("/home")); // a folder cannot live under a file
        QVERIFY(!startup.run());
        QVERIFY(startup.errorText().startsWith(QStringLiteral("امكان ايجاد پوشه اطلاعات برنامه وجود ندارد")));
    }

    void secondProgramOnTheSameFolderIsRefused()
    {
        QTemporaryDir dir;
        WorkingState state1, state2;
        // Two Sessions in one process on one folder: the second is refused while the first holds
        // the folder.
        Session first(state1, dir.path());
        QVERIFY(first.run());
        Session second(state2, dir.path());
        QVERIFY(!second.run());
        QVERIFY(second.errorText().startsWith(QStringLiteral("برنامه دلويرا هم اكنون با همين پوشه اطلاعات در حال اجرا است")));
        first.shutDown();
        // once the first has ended the folder is free again
        Session third(state2, dir.path());
        // Once first has shut down, a third start succeeds, reusing state2 after its refused
        // start.
        QVERIFY2(third.run(), qPrintable(third.errorText()));
        third.shutDown();
    }

    // Programs started at the same instant on one folder: every round exactly one holds it, and
    // the losers change nothing (the lock file names the winner).
    void simultaneousStartsLeaveOneHolder()
    {
        QTemporaryDir dir;
        const QString lockFile = DataPaths(dir.path()).lockFile();
        // 50 rounds of 3 racers give 150 chances for two of them to win at once.
        const int rounds = 50, children = 3;
        for (int round = 0; round < rounds; ++round) {
            // The agreed instant lies 150 ms ahead, giving the children time to start and spin, so
            // they try the lock in the same millisecond.
            const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 150);
            std::vector<std::unique_ptr<QProcess>> racers;
            for (int i = 0; i < children; ++i) {
                racers.push_back(std::make_unique<QProcess>());
                // Each racer is this same test program started with --take-lock, the lock file and
                // the instant; it runs takeLockAsChild.
                racers.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--take-lock"), lockFile, at});
            }
            int held = 0;
            QByteArray winner;
            for (auto &racer : racers) {
                QVERIFY(racer->waitForStarted());
                // Waits up to 20 s per chunk of output until a whole line has arrived.
                while (!racer->canReadLine())
                    QVERIFY2(racer->waitForReadyRead(20000), "a racer said nothing");
                // The line is "held <pid>" or "refused <pid>".
                const QList<QByteArray> said = racer->readLine().trimmed().split(' ');
                if (said.value(0) == "held") {
                    ++held;
                    winner = said.value(1);
                } else {
                    QCOMPARE(said.value(0), QByteArray("refused"));
                }
            }
            // Exactly one holder per round: none would mean the lock was lost, two that it was
            // shared.
            QVERIFY2(held == 1, qPrintable(QStringLiteral("round %1: %2 holders").arg(round).arg(held)));
            QFile lock(lockFile);
            QVERIFY(lock.open(QIODevice::ReadOnly));
            // The winner still holds the lock while its stdin stays open, and the lock file's
            // first line must be its process id.
            QCOMPARE(lock.readLine().trimmed(), winner);
            for (auto &racer : racers) {
                // Closing stdin ends the child's read loop, so it exits and lets the lock go
                // before the next round.
                racer->closeWriteChannel();
                QVERIFY(racer->waitForFinished(20000));
            }
        }
        QVERIFY(QFile::exists(lockFile)); // the lock file is never removed
    }

    // A start clears a killed restore's copy of the base and sets aside a month file History does
    // not name, with a line for the clerk naming it.
    void startClearsLeftoversAndSetsAsideStrayLists()
    {
        QTemporaryDir dir;
        const DataPaths paths(dir.path());
        {
            WorkingState state;
            Session first(state, dir.path());
            QVERIFY(first.run());
            first.shutDown();
        }
        // A hidden copy of BASE.MDB of the kind a killed restore leaves in DATA.
        const QString restoreLeft = paths.dataDir() + QStringLiteral("/.BASE.MDB.restore-Ab12Cd");
        // and a whole-folder restore killed before its folder was swapped in
        const QString staged = dir.path() + QStringLiteral("/DATA.restore-1405-01-01-000000");
        // The staged folder is marked by the .dolvira-restore-staging file written in the loop
        // below.
        QVERIFY(QDir().mkpath(staged));
        // Also plants a month file for 1399/1, which History does not list.
        for (const QString &path : {restoreLeft, paths.monthFile(1399, 1), staged + QStringLiteral("/.dolvira-restore-staging")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("left");
        }
        WorkingState state;
        Session second(state, dir.path());
        QVERIFY(second.run());
        QVERIFY(!QFile::exists(restoreLeft));
        QVERIFY(!QFile::exists(paths.monthFile(1399, 1)));
        QVERIFY(!QFileInfo::exists(staged));
        // Two notes in this order: the staged folder first, then the month list; the base copy
        // goes without a note.
        QCOMPARE(second.notes().size(), 2);
        QVERIFY2(second.notes()[0].contains(staged), qPrintable(second.notes()[0]));
        QVERIFY2(second.notes()[1].contains(QStringLiteral("1399/1")), qPrintable(second.notes()[1]));
        second.shutDown();
    }

    // dolvira-admin locks the folder before a command's session opens: that session takes no
    // lock of its own, and the folder stays refused to anyone else until the caller lets go.
    void aSessionOpensUnderItsCallersLock()
    {
        QTemporaryDir dir;
        const DataPaths paths(dir.path());
        {
            WorkingState state;
            Session install(state, dir.path());
            QVERIFY(install.run());
        }
        // A 40×20 picture saved as the letterhead, so the logo size below shows the command's
        // session loaded it.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(paths.letterheadPicture(), "JPG"));
        DataFolderLock lock(paths.lockFile());
        // takeFolder returns an empty text on success and leaves the lock held by this test.
        QVERIFY(Session::takeFolder(lock, paths).isEmpty());
        WorkingState state;
        // Install::Never and Lock::HeldByCaller: this session neither installs nor takes the lock,
        // which the caller already holds.
        Session command(state, dir.path(), Session::Install::Never, Session::Lock::HeldByCaller);
        QVERIFY2(command.run(), qPrintable(command.errorText()));
        QCOMPARE(state.LetterheadLogo.image().size(), QSize(40, 20));
        command.shutDown();
        WorkingState otherState;
        Session other(otherState, dir.path());
        // lock is still held after the command's shutDown, so an ordinary start is refused.
        QVERIFY(!other.run());
        QVERIFY(other.errorText().contains(QStringLiteral("در حال اجرا")));
    }

    // A refused start is told who holds the folder.
    void refusalNamesTheHolder()
    {
        QTemporaryDir dir;
        const QString lockFile = DataPaths(dir.path()).lockFile();
        // Two lock objects in one process on one file: the second acquire is refused while the
        // first holds it.
        DataFolderLock first(lockFile);
        first.acquire();
        DataFolderLock second(lockFile);
        try {
            second.acquire();
            QFAIL("a second lock was given");
        } catch (const StartupError &error) {
            QVERIFY(error.text().startsWith(QStringLiteral("برنامه دلويرا هم اكنون با همين پوشه اطلاعات در حال اجرا است")));
            // The holder is this process, so its own pid must appear in the refusal.
            QVERIFY2(error.text().contains(QString::number(QCoreApplication::applicationPid())), qPrintable(error.text()));
        }
        // A refused acquire leaves the second object without the lock and does not disturb the
        // first.
        QVERIFY(!second.isHeld());
        QVERIFY(first.isHeld());
    }

    void lockOfADeadProgramIsTakenOver_data()
    {
        // Columns: the lock file's content, whether this test holds the file under flock, whether
        // the start succeeds, and whether an empty .rmlock file lies beside it.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("heldByALiveProgram");
        QTest::addColumn<bool>("takenOver");
        QTest::addColumn<bool>("removalLockLeft");
        // Content for a dead holder: a process id, the program name and this machine's host name,
        // one per line.
        const QByteArray dead = "999999\nDolvira\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("names a process that no longer exists") << dead << false << true << false;
        // killed between creating the lock file and writing itself into it
        QTest::newRow("empty, left by a killed run") << QByteArray() << false << true << false;
        QTest::newRow("empty, but a live program holds it") << QByteArray() << true << false << false;
        // killed while clearing an older run's stale lock, before writing its removal lock
        QTest::newRow("dead process, empty removal lock left") << dead << false << true << true;
        QTest::newRow("held, empty removal lock left") << QByteArray() << true << false << true;
    }

    void lockOfADeadProgramIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, heldByALiveProgram);
        QFETCH(bool, takenOver);
        QFETCH(bool, removalLockLeft);
        QTemporaryDir dir;
        {
            WorkingState state;
            Session install(state, dir.path());
            QVERIFY(install.run());
            install.shutDown();
        }
        QFile lock(DataPaths(dir.path()).lockFile());
        if (removalLockLeft) {
            // An empty .rmlock file beside the lock file; the QFile closes at the end of this
            // block.
            QFile removal(lock.fileName() + QStringLiteral(".rmlock"));
            QVERIFY(removal.open(QIODevice::WriteOnly));
        }
        // Opening WriteOnly truncates the lock file, so it holds exactly content.
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.flush();
        // An exclusive flock kept on this open file plays a live holder; with empty content that
        // start is still refused, so liveness comes from the lock and not from the text, while a
        // closed file is left as a dead program's.
        if (heldByALiveProgram)
            QCOMPARE(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        else
            lock.close();
        WorkingState state;
        Session startup(state, dir.path());
        // The start succeeds exactly in the rows where takenOver is set.
        QCOMPARE(startup.run(), takenOver);
        if (takenOver)
            startup.shutDown();
        else
            QVERIFY(startup.errorText().startsWith(QStringLiteral("برنامه دلويرا هم اكنون با همين پوشه اطلاعات در حال اجرا است")));
    }
};

// The child of the lock race: waits for the agreed instant, tries the lock, says "held" or
// "refused", and keeps what it took until its standard input closes.
int takeLockAsChild(const char *lockFile, const char *atMs)
{
    // The instant, in milliseconds since the epoch, from the parent's third argument.
    const qint64 at = QByteArray(atMs).toLongLong();
    // Busy-waits rather than sleeps, so the racers reach acquire as close together as the clock
    // allows.
    while (QDateTime::currentMSecsSinceEpoch() < at)
        ;
    DataFolderLock lock(QString::fromLocal8Bit(lockFile));
    // held stays false when acquire throws StartupError; for the losers that is the expected
    // outcome, reported and not rethrown.
    bool held = false;
    try {
        lock.acquire();
        held = true;
    } catch (const StartupError &) {
    }
    // The pid lets the parent match the winner against the lock file's first line.
    std::printf("%s %lld\n", held ? "held" : "refused", static_cast<long long>(QCoreApplication::applicationPid()));
    // Flushed at once: stdout is a pipe, and the parent waits for this line while the child blocks
    // below.
    std::fflush(stdout);
    char buffer[64];
    // Reads until standard input reaches end of file, which happens when the parent closes its
    // write channel; until then a winner keeps the lock.
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0)
        ;
    return 0;
}

DOLVIRA_TEST_CLASS(InstallTest)

#include "InstallTest.moc"
