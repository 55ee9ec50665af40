// dolvira-admin backup all / restore all / backups as child processes: the round trip of a
// whole organisation, the archive read by sqlite3's own -A, writes that fail midway and kills
// at random instants, each leaving the folder as it was (or, for a kill, as it became).
#include "backup/ArchiveManifest.h"
#include "backup/BackupFixture.h"
#include "backup/BackupGenerations.h"
#include "backup/FolderSnapshot.h"
#include "storage/SqlArchive.h"
#include "support/DataFolderCopy.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace BackupFixture;

namespace {

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

Run runProgram(const QString &program, const QStringList &arguments, const QString &workingDir = {})
{
    QProcess child;
    if (!workingDir.isEmpty())
        child.setWorkingDirectory(workingDir);
    child.start(program, arguments);
    Run run;
    if (!child.waitForFinished(180000))
        return run;
    run.out = QString::fromUtf8(child.readAllStandardOutput());
    run.err = QString::fromUtf8(child.readAllStandardError());
    run.code = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return run;
}

// Oldest first.
QStringList generationFiles(const DataPaths &paths)
{
    QStringList names;
    for (const BackupGenerations::Generation &generation : BackupGenerations(paths).list())
        names.prepend(generation.fileName);
    return names;
}

} // namespace

class FolderAdminTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QCOMPARE(admin({QStringLiteral("init")}).code, 0);
        QCOMPARE(admin({QStringLiteral("demo"), QStringLiteral("150")}).code, 0);
        for (int ahead = 1; ahead <= 3; ++ahead) {
            const auto [year, month] = BackupFixture::monthAfterToday(ahead);
            const Run created = admin({QStringLiteral("create-list"), QString::number(year), QString::number(month)});
            QVERIFY2(created.code == 0, qPrintable(created.err));
        }
        writeFile(paths().employeePicture(1001), noise(20000, 7));
        writeFile(paths().letterheadPicture(), noise(5000, 8));
    }

    void wholeFolderRoundTrip()
    {
        QTemporaryDir twin;
        copyDataFolder(paths(), twin.path());
        const Run made = admin({QStringLiteral("backup"), QStringLiteral("all")});
        QVERIFY2(made.code == 0, qPrintable(made.err));
        const QStringList generations = generationFiles(paths());
        QCOMPARE(generations.size(), 1);
        const QString archive = paths().backupDir() + u'/' + generations.first();
        const Run listed = admin({QStringLiteral("backups")});
        QCOMPARE(listed.code, 0);
        QVERIFY2(listed.out.contains(generations.first()) && listed.out.contains(QStringLiteral("lists 3")) && listed.out.contains(QStringLiteral("employees 150")),
                 qPrintable(listed.out));

        QTemporaryDir safe;
        const QString kept = safe.filePath(QStringLiteral("whole.sqlar"));
        QVERIFY(QFile::copy(archive, kept));
        const QMap<QString, QByteArray> before = folderSnapshot(paths());
        QVERIFY(!before.keys().filter(QStringLiteral("GROUPS/")).isEmpty());
        QVERIFY(!before.keys().filter(QStringLiteral("TABLES/")).isEmpty());
        QVERIFY(QDir(paths().dataDir()).removeRecursively());

        const Run restored = admin({QStringLiteral("restore"), QStringLiteral("all"), kept});
        QVERIFY2(restored.code == 0, qPrintable(restored.err));
        QCOMPARE(folderSnapshot(paths()), before);
        QCOMPARE(admin({QStringLiteral("check")}).code, 0);

        // the next list is the one an untouched copy makes
        const auto [year, month] = BackupFixture::monthAfterToday(4);
        const QStringList next{QStringLiteral("create-list"), QString::number(year), QString::number(month)};
        QCOMPARE(admin(next).code, 0);
        QCOMPARE(runProgram(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), twin.path()} + next).code, 0);
        QCOMPARE(contentDigest(paths().monthFile(year, month)), contentDigest(DataPaths(twin.path()).monthFile(year, month)));
        QCOMPARE(contentDigest(paths().baseDatabase()), contentDigest(DataPaths(twin.path()).baseDatabase()));
        QCOMPARE(admin({QStringLiteral("delete-last-list")}).code, 0);
    }

    void sqliteShellReadsTheArchive()
    {
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (shell.isEmpty())
            QSKIP("the sqlite3 command is not installed (Debian package sqlite3)");
        QTemporaryDir out;
        const QString archive = out.filePath(QStringLiteral("whole.sqlar"));
        QCOMPARE(admin({QStringLiteral("backup"), QStringLiteral("all"), archive}).code, 0);
        const Run listed = runProgram(shell, {archive, QStringLiteral("-Atv")});
        QCOMPARE(listed.code, 0);
        for (const QString &name : {QStringLiteral("DATA/BASE.MDB"), QStringLiteral("DATA/PICTURE/1001.JPG"), ArchiveManifest::MemberName})
            QVERIFY2(listed.out.contains(name), qPrintable(listed.out));
        const Run extracted = runProgram(shell, {archive, QStringLiteral("-Ax")}, out.path());
        QVERIFY2(extracted.code == 0, qPrintable(extracted.err));
        QFile manifestFile(out.filePath(ArchiveManifest::MemberName));
        QVERIFY(manifestFile.open(QIODevice::ReadOnly));
        const std::optional<ArchiveManifest> manifest = ArchiveManifest::fromJson(manifestFile.readAll());
        QVERIFY(manifest.has_value());
        for (const ArchiveManifest::File &file : manifest->files)
            QVERIFY2(fileDigest(out.filePath(file.path)).toHex() == file.sha256.toLatin1(), qPrintable(file.path));
        QCOMPARE(fileDigest(out.filePath(QStringLiteral("DATA/PICTURE/1001.JPG"))), fileDigest(paths().employeePicture(1001)));
        QCOMPARE(contentDigest(out.filePath(QStringLiteral("DATA/BASE.MDB"))), contentDigest(paths().baseDatabase()));
    }

    void backupAllTakesOnlyASafeDestination_data()
    {
        QTest::addColumn<QString>("destination");   // %ROOT% stands for the installation folder
        QTest::addColumn<int>("code");
        QTest::newRow("a folder of live data") << "%ROOT%/DATA/LISTS" << 3;
        QTest::newRow("a live database") << "%ROOT%/DATA/BASE.MDB" << 3;
        QTest::newRow("an archive name among the lists") << "%ROOT%/DATA/LISTS/x.sqlar" << 3;
        QTest::newRow("a folder that does not exist") << "%ROOT%/nowhere/x.sqlar" << 3;
        QTest::newRow("a file that is not an archive") << "%ROOT%/notes.sqlar" << 3;
        QTest::newRow("the wrong kind of file name") << "%ROOT%/copy.db" << 3;
        QTest::newRow("another folder") << "%ROOT%/elsewhere" << 0;
        QTest::newRow("an archive file") << "%ROOT%/elsewhere/named.sqlar" << 0;
    }

    void backupAllTakesOnlyASafeDestination()
    {
        QFETCH(QString, destination);
        QFETCH(int, code);
        QVERIFY(QDir().mkpath(m_root.filePath(QStringLiteral("elsewhere"))));
        writeFile(m_root.filePath(QStringLiteral("notes.sqlar")), "the clerk's notes");
        destination.replace(QStringLiteral("%ROOT%"), m_root.path());
        const QMap<QString, QByteArray> before = folderSnapshot(paths());
        const Run run = admin({QStringLiteral("backup"), QStringLiteral("all"), destination});
        QVERIFY2(run.code == code, qPrintable(run.err));
        QCOMPARE(folderSnapshot(paths()), before);
        QFile notes(m_root.filePath(QStringLiteral("notes.sqlar")));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("the clerk's notes"));
        if (code == 0)
            QVERIFY(!QDir(m_root.filePath(QStringLiteral("elsewhere"))).entryList({QStringLiteral("*.sqlar")}, QDir::Files).isEmpty());
        else
            QVERIFY(run.err.contains(QStringLiteral("پشتيباني تمام پوشه اطلاعات انجام نشد")));
    }

    void writesFailingMidwayChangeNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("limitKb");   // the largest file the command may write
        for (const int limit : {4, 64, 512, 2048}) {
            QTest::addRow("backup all, files up to %d KB", limit) << "backup" << limit;
            QTest::addRow("restore all, files up to %d KB", limit) << "restore" << limit;
        }
    }

    void writesFailingMidwayChangeNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, limitKb);
        QCOMPARE(admin({QStringLiteral("backup"), QStringLiteral("all")}).code, 0);   // of the folder as it is now
        const QString archive = paths().backupDir() + u'/' + generationFiles(paths()).last();
        const QMap<QString, QByteArray> before = folderSnapshot(paths());
        const QStringList backupsBefore = generationFiles(paths());
        const QStringList words = command == QStringLiteral("backup") ? QStringList{QStringLiteral("backup"), QStringLiteral("all")}
                                                                      : QStringList{QStringLiteral("restore"), QStringLiteral("all"), archive};
        // a write past the limit fails with EFBIG, as on a full disk; the signal that would kill is ignored
        QStringList quoted{QStringLiteral(DOLVIRA_ADMIN), QStringLiteral("--data"), m_root.path()};
        quoted += words;
        for (QString &word : quoted)
            word = u'\'' + word + u'\'';
        const Run limited = runProgram(QStringLiteral("/bin/bash"),
                                       {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f %1; exec %2").arg(limitKb).arg(quoted.join(u' '))});
        QVERIFY2(limited.code == 0 || limited.code == 3, qPrintable(QStringLiteral("exit %1: %2").arg(limited.code).arg(limited.err)));
        if (limited.code == 3) {
            ++m_failedWrites;
            QVERIFY(!limited.err.trimmed().isEmpty());
            QCOMPARE(folderSnapshot(paths()), before);
            QCOMPARE(generationFiles(paths()), backupsBefore);
            QCOMPARE(QDir(m_root.path()).entryList({QStringLiteral("DATA.*")}, QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        }
        // without the limit the same command goes through
        const Run again = admin(words);
        QVERIFY2(again.code == 0, qPrintable(again.err));
        QCOMPARE(folderSnapshot(paths()), before);
        for (const QString &kept : QDir(m_root.path()).entryList({QStringLiteral("DATA.before-restore-*")}, QDir::Dirs))
            QVERIFY(QDir(m_root.path() + u'/' + kept).removeRecursively());
    }

    void someWritesDidFail()
    {
        QVERIFY2(m_failedWrites >= 4, qPrintable(QString::number(m_failedWrites)));
    }

    void killedBackupsAndRestoresLeaveBeforeOrAfter()
    {
        QCOMPARE(admin({QStringLiteral("backup"), QStringLiteral("all"), QStringLiteral("--keep"), QStringLiteral("50")}).code, 0);
        const QString older = paths().backupDir() + u'/' + generationFiles(paths()).last();
        const QMap<QString, QByteArray> olderState = folderSnapshot(paths());
        writeFile(paths().employeePicture(1002), noise(30000, 11));
        const QMap<QString, QByteArray> newerState = folderSnapshot(paths());
        QCOMPARE(admin({QStringLiteral("backup"), QStringLiteral("all")}).code, 0);
        const QString newer = paths().backupDir() + u'/' + generationFiles(paths()).last();
        QVERIFY(older != newer);

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(admin({QStringLiteral("restore"), QStringLiteral("all"), older}).code, 0);
        const qint64 span = qMax<qint64>(timer.elapsed() * 5 / 4, 20);
        QCOMPARE(folderSnapshot(paths()), olderState);

        const int runs = qEnvironmentVariableIsSet("DOLVIRA_KILL_RUNS") ? qEnvironmentVariableIntValue("DOLVIRA_KILL_RUNS") : 16;
        int endedBefore = 0, endedAfter = 0;
        bool isOlder = true;
        for (int run = 0; run < runs; ++run) {
            // every other kill hits a backup; the rest a restore to the other state
            const bool backup = run % 2 == 0;
            const QStringList words = backup ? QStringList{QStringLiteral("backup"), QStringLiteral("all")}
                                             : QStringList{QStringLiteral("restore"), QStringLiteral("all"), isOlder ? newer : older};
            const QMap<QString, QByteArray> from = folderSnapshot(paths());
            const QMap<QString, QByteArray> to = backup ? from : (isOlder ? newerState : olderState);
            const QStringList generationsBefore = generationFiles(paths());
            const qint64 delay = QRandomGenerator::global()->bounded(span);
            QProcess child;
            child.start(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), m_root.path()} + words);
            QVERIFY(child.waitForStarted());
            QThread::msleep(ulong(delay));
            child.kill();
            child.waitForFinished();
            // the next command tidies what the killed one left
            const Run next = admin({QStringLiteral("backups")});
            QVERIFY2(next.code == 0, qPrintable(next.err));
            const QMap<QString, QByteArray> now = folderSnapshot(paths());
            const QString when = QStringLiteral("%1 killed after %2 ms").arg(words.first()).arg(delay);
            QVERIFY2(now == from || now == to, qPrintable(when));
            const QStringList staged = QDir(m_root.path()).entryList({QStringLiteral("DATA.restore-*")}, QDir::Dirs);
            QVERIFY2(staged.isEmpty(), qPrintable(when + u' ' + staged.join(u' ') + u' '
                                                  + (staged.isEmpty() ? QString() : QDir(m_root.path() + u'/' + staged.first()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u','))
                                                  + u' ' + next.err));
            // a killed backup adds at most its own complete generation; a killed restore moves them all across
            const QStringList generationsNow = generationFiles(paths());
            for (const QString &name : generationsBefore)
                QVERIFY2(generationsNow.contains(name), qPrintable(when));
            QVERIFY2(generationsNow.size() <= generationsBefore.size() + (backup ? 1 : 0), qPrintable(when));
            if (!backup) {
                (now == from ? endedBefore : endedAfter)++;
                if (now != from)
                    isOlder = !isOlder;
            }
        }
        qInfo("%d kills of backup all and restore all; restores: %d left the folder before, %d after", runs, endedBefore, endedAfter);
        // the next backup clears a killed one's working files; the newer state comes back whole
        QCOMPARE(admin({QStringLiteral("backup"), QStringLiteral("all")}).code, 0);
        QCOMPARE(QDir(paths().backupDir()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot).filter(QRegularExpression(QStringLiteral("^\\."))),
                 QStringList());
        QCOMPARE(admin({QStringLiteral("restore"), QStringLiteral("all"), newer}).code, 0);
        QCOMPARE(folderSnapshot(paths()), newerState);
        QCOMPARE(admin({QStringLiteral("check")}).code, 0);
    }

private:
    DataPaths paths() const { return DataPaths(m_root.path()); }
    Run admin(const QStringList &arguments) const
    {
        return runProgram(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), m_root.path()} + arguments);
    }

    QTemporaryDir m_root;
    int m_failedWrites = 0;
};

DOLVIRA_TEST_CLASS(FolderAdminTest)

#include "FolderAdminTest.moc"
