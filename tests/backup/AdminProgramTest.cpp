// dolvira-admin as a child process: exit codes, the program's lock, and restores killed at
// random instants that leave the live base database whole, old or new, never a mix.
#include "backup/BackupAbout.h"
#include "backup/BackupFileCheck.h"
#include "backup/BackupFixture.h"
#include "backup/BackupTexts.h"
#include "backup/HardDiskCopy.h"
#include "storage/DataFolderLock.h"
#include "storage/FailureCause.h"
#include "support/ChildProgram.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace BackupFixture;

namespace {

int runAdmin(const QStringList &arguments, QString *errors = nullptr)
{
    return runChildProgram(QStringLiteral(DOLVIRA_ADMIN), arguments, errors);
}

} // namespace

class AdminProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QCOMPARE(runAdmin({QStringLiteral("--data"), m_root.path(), QStringLiteral("init")}), 0);
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");   // %DATA% stands for the data folder
        QTest::addColumn<int>("code");
        QTest::newRow("no command") << QStringList{} << 1;
        QTest::newRow("unknown command") << QStringList{"--data", "%DATA%", "shrink"} << 1;
        QTest::newRow("month without year") << QStringList{"--data", "%DATA%", "backup", "7"} << 1;
        QTest::newRow("month out of range") << QStringList{"--data", "%DATA%", "backup", "1401", "13"} << 1;
        QTest::newRow("no data folder") << QStringList{"--data", "%DATA%/none", "backup", "base"} << 2;
        QTest::newRow("no such month list") << QStringList{"--data", "%DATA%", "backup", "1401", "2"} << 3;
        QTest::newRow("month not in History") << QStringList{"--data", "%DATA%", "restore", "1401", "2"} << 3;
        QTest::newRow("no backup to restore") << QStringList{"--data", "%DATA%", "restore", "base"} << 3;
        QTest::newRow("verify a foreign file") << QStringList{"verify", "%DATA%/dolvira.txt"} << 3;
        QTest::newRow("backup to a file") << QStringList{"--data", "%DATA%", "backup", "base", "%ELSEWHERE%/copy.db"} << 0;
        QTest::newRow("verify the base") << QStringList{"verify", "%DATA%/DATA/BASE.MDB"} << 0;
        QTest::newRow("help") << QStringList{"--help"} << 0;
    }

    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        writeBytes(m_root.path() + QStringLiteral("/dolvira.txt"), "not a database\n");
        arguments.replaceInStrings(QStringLiteral("%DATA%"), m_root.path());
        arguments.replaceInStrings(QStringLiteral("%ELSEWHERE%"), m_elsewhere.path());
        QString errors;
        QCOMPARE(runAdmin(arguments, &errors), code);
        if (code == 3)
            QVERIFY(!errors.trimmed().isEmpty());
    }

    // Each row a restore or check of a harmful backup from the command line: refused with its
    // cause named, or, where the clerk may mean it, done only with --force.
    void harmfulRestoresFromTheCommandLine_data()
    {
        QTest::addColumn<QString>("harm");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");     // the fixed part of the text on stderr
        QTest::newRow("newer program's base") << "newer" << "restore" << 3 << head(BackupTexts::Newer);
        QTest::newRow("one byte changed: restore") << "flipped" << "restore" << 3 << head(BackupTexts::DigestDiffers);
        QTest::newRow("one byte changed: verify") << "flipped" << "verify" << 3 << head(BackupTexts::DigestDiffers);
        QTest::newRow("another organisation's base") << "organisation" << "restore" << 3 << head(BackupTexts::OtherOrganisation);
        QTest::newRow("another organisation's list") << "organisation, list" << "restore" << 3 << head(BackupTexts::OtherOrganisation);
        QTest::newRow("list of 1403/2 as 1403/1") << "month" << "restore" << 3 << head(BackupTexts::OtherList);
        QTest::newRow("list of 1403/2 as 1403/1, forced") << "month, forced" << "restore" << 0 << head(BackupTexts::OtherList);
        QTest::newRow("base older than the lists present") << "older base" << "restore" << 3 << head(BackupTexts::ListsNotInBackup);
        QTest::newRow("no digest") << "no digest" << "restore" << 3 << head(BackupTexts::NoDigest);
        QTest::newRow("no digest, forced") << "no digest, forced" << "restore" << 0 << head(BackupTexts::NoDigest);
        QTest::newRow("no digest: verify says so") << "no digest" << "verify" << 0 << head(BackupTexts::NoDigest);
    }

    void harmfulRestoresFromTheCommandLine()
    {
        QFETCH(QString, harm);
        QFETCH(QString, command);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir root;
        QCOMPARE(runAdmin({QStringLiteral("--data"), root.path(), QStringLiteral("init")}), 0);
        const DataPaths paths(root.path());
        BackupItem item;
        {
            Database base(paths.baseDatabase());
            item = plantHarm(harm, base, paths);
        }
        const QString live = item.livePath(paths);
        const QByteArray liveBytes = readBytes(live);
        const QByteArray backupContent = contentDigest(item.hardDiskCopy(paths));
        const QByteArray lists = fileDigest(paths.monthFile(1403, 1)) + fileDigest(paths.monthFile(1403, 2));
        QStringList arguments{QStringLiteral("--data"), root.path(), command};
        if (command == QStringLiteral("verify"))
            arguments = QStringList{command, item.hardDiskCopy(paths)};
        else if (item.kind == BackupItem::Kind::Base)
            arguments << QStringLiteral("base");
        else
            arguments << QStringLiteral("1403") << QStringLiteral("1");
        const bool forced = harm.endsWith(QStringLiteral("forced"));
        if (forced)
            arguments << QStringLiteral("--force");

        QString errors;
        QCOMPARE(runAdmin(arguments, &errors), code);
        QVERIFY2(errors.contains(said), qPrintable(errors));
        if (forced) {
            QCOMPARE(contentDigest(live), backupContent);
            QVERIFY(QFileInfo::exists(HardDiskCopy::keptBeforeRestore(live)));
            return;
        }
        QCOMPARE(readBytes(live), liveBytes);
        QCOMPARE(fileDigest(paths.monthFile(1403, 1)) + fileDigest(paths.monthFile(1403, 2)), lists);
        QVERIFY(!QFileInfo::exists(HardDiskCopy::keptBeforeRestore(live)));
        if (command == QStringLiteral("restore"))
            QVERIFY2(errors.contains(BackupTexts::LiveUntouched.trimmed()), qPrintable(errors));
    }

    // A backup's place named on the command line never replaces a live file, never lands
    // elsewhere in the data folder, and a folder that is not there is not a file name.
    void refusedBackupPlaces_data()
    {
        QTest::addColumn<QStringList>("first");    // a backup made before, or nothing
        QTest::addColumn<QStringList>("backup");   // %DATA% the data folder, %ELSEWHERE% a folder outside it
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        const QString inside = head(BackupTexts::InsideDataFolder);
        const QString otherThere = head(BackupTexts::OtherFileThere);
        QTest::newRow("base over a live list") << QStringList{} << QStringList{"base", "%DATA%/DATA/LISTS/1403_1.MDB"} << 3 << inside;
        QTest::newRow("list over the live base") << QStringList{} << QStringList{"1403", "1", "%DATA%/DATA/BASE.MDB"} << 3 << inside;
        QTest::newRow("into the groups folder") << QStringList{} << QStringList{"base", "%DATA%/DATA/GROUPS"} << 3 << inside;
        QTest::newRow("into a folder not there") << QStringList{} << QStringList{"base", "%ELSEWHERE%/payroll/"} << 3
                                                 << FailureCause::NoSuchPlace;
        QTest::newRow("into a folder not there, with a name") << QStringList{} << QStringList{"base", "%ELSEWHERE%/payroll/x/BASE.MDB"} << 3
                                                              << FailureCause::NoSuchPlace;
        QTest::newRow("list over a base backup") << QStringList{"base", "%ELSEWHERE%/payroll"} << QStringList{"1403", "1", "%ELSEWHERE%/payroll"}
                                                 << 3 << otherThere;
        QTest::newRow("over a file that is not a backup") << QStringList{} << QStringList{"base", "%ELSEWHERE%/notes.txt"} << 3 << otherThere;
        QTest::newRow("base over its own backup outside") << QStringList{"base", "%ELSEWHERE%/payroll"} << QStringList{"base", "%ELSEWHERE%/payroll"}
                                                          << 0 << QString();
        QTest::newRow("into DATA/BACK by name") << QStringList{} << QStringList{"1403", "1", "%DATA%/DATA/BACK/"} << 0 << QString();
    }

    void refusedBackupPlaces()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, backup);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        QCOMPARE(runAdmin({QStringLiteral("--data"), root.path(), QStringLiteral("init")}), 0);
        const DataPaths paths(root.path());
        {
            Database base(paths.baseDatabase());
            addMonthList(base, paths, 1403, 1, 50);
        }
        writeBytes(elsewhere.filePath(QStringLiteral("notes.txt")), "a clerk's notes\n");
        const auto run = [&](QStringList words, QString *errors) {
            words.replaceInStrings(QStringLiteral("%DATA%"), root.path());
            words.replaceInStrings(QStringLiteral("%ELSEWHERE%"), elsewhere.path());
            return runAdmin(QStringList{QStringLiteral("--data"), root.path(), QStringLiteral("backup")} + words, errors);
        };
        if (!first.isEmpty())
            QCOMPARE(run(first, nullptr), 0);
        QStringList files = QDir(elsewhere.path()).entryList(QDir::Files);
        QByteArray before;
        for (const QString &file : {paths.baseDatabase(), paths.monthFile(1403, 1), elsewhere.filePath(QStringLiteral("payroll")),
                                    elsewhere.filePath(QStringLiteral("notes.txt"))})
            before += fileDigest(file);

        QString errors;
        QCOMPARE(run(backup, &errors), code);
        QVERIFY2(errors.contains(said), qPrintable(errors));
        if (code != 0) {
            QByteArray after;
            for (const QString &file : {paths.baseDatabase(), paths.monthFile(1403, 1), elsewhere.filePath(QStringLiteral("payroll")),
                                        elsewhere.filePath(QStringLiteral("notes.txt"))})
                after += fileDigest(file);
            QCOMPARE(after, before);
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), files);
            QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("payroll"))) || !first.isEmpty());
        }
    }

    void refusedWhileTheProgramHoldsTheFolder()
    {
        DataFolderLock lock(DataPaths(m_root.path()).lockFile());
        lock.acquire();
        QString errors;
        QCOMPARE(runAdmin({QStringLiteral("--data"), m_root.path(), QStringLiteral("restore"), QStringLiteral("base")}, &errors), 2);
        QVERIFY2(errors.contains(QStringLiteral("در حال اجرا")), qPrintable(errors));
    }

    void restoreKilledAtRandomInstantsLeavesOldOrNew()
    {
        const DataPaths paths(m_root.path());
        const QString live = paths.baseDatabase();
        {
            Database base(live);
            addRows(base, 1, 2500);
        }
        HardDiskCopy::backupFile(live, BackupItem::base().hardDiskCopy(paths), BackupAbout::describing(BackupItem::base(), paths));
        {
            Database base(live);
            addRows(base, 5000, 100, QStringLiteral("بعد"));
        }
        const QByteArray oldBytes = readBytes(live);
        const QByteArray oldDigest = fileDigest(live);
        const QByteArray newDigest = fileDigest(BackupItem::base().hardDiskCopy(paths));
        QVERIFY(oldDigest != newDigest);
        const QStringList restore{QStringLiteral("--data"), m_root.path(), QStringLiteral("restore"), QStringLiteral("base")};

        QElapsedTimer whole;
        whole.start();
        QCOMPARE(runAdmin(restore), 0);
        const qint64 span = qMax<qint64>(whole.elapsed() * 5 / 4, 20);
        QCOMPARE(fileDigest(live), newDigest);

        const int runs = qEnvironmentVariableIsSet("DOLVIRA_KILL_RUNS") ? qEnvironmentVariableIntValue("DOLVIRA_KILL_RUNS") : 20;
        int endedOld = 0;
        int endedNew = 0;
        for (int run = 0; run < runs; ++run) {
            writeBytes(live, oldBytes);
            const qint64 delay = QRandomGenerator::global()->bounded(span);
            QProcess admin;
            admin.start(QStringLiteral(DOLVIRA_ADMIN), restore);
            QVERIFY(admin.waitForStarted());
            QThread::msleep(ulong(delay));
            admin.kill();
            admin.waitForFinished();
            const QByteArray now = fileDigest(live);
            QVERIFY2(now == oldDigest || now == newDigest, qPrintable(QStringLiteral("killed after %1 ms").arg(delay)));
            (now == oldDigest ? endedOld : endedNew)++;
            QVERIFY2(BackupFileCheck::problemFor(live, BackupItem::Kind::Base).isEmpty(), qPrintable(QString::number(delay)));
        }
        qInfo("killed %d restores: %d left the old database, %d the new", runs, endedOld, endedNew);
        // a lock left by a killed run is taken over
        QString errors;
        const int code = runAdmin(restore, &errors);
        QVERIFY2(code == 0, qPrintable(QStringLiteral("exit %1: %2").arg(code).arg(errors)));
        QCOMPARE(fileDigest(live), newDigest);
    }

    // A base restored from before two lists were made: the lists' files are not deleted but set
    // aside, and check names them.
    void restoreOfAnOlderBaseKeepsLaterLists()
    {
        QTemporaryDir root;
        const QString data = root.path();
        const DataPaths paths(data);
        QCOMPARE(runAdmin({"--data", data, "init"}), 0);
        QCOMPARE(runAdmin({"--data", data, "backup", "base"}), 0);
        QString errors;
        const auto [firstYear, firstMonth] = BackupFixture::monthAfterToday(1);
        const auto [secondYear, secondMonth] = BackupFixture::monthAfterToday(2);
        for (const auto &[year, month] : {std::pair(firstYear, firstMonth), std::pair(secondYear, secondMonth)})
            QVERIFY2(runAdmin({"--data", data, "create-list", QString::number(year), QString::number(month)}, &errors) == 0, qPrintable(errors));
        const QByteArray second = readBytes(paths.monthFile(secondYear, secondMonth));
        QVERIFY(!second.isEmpty());
        // the restore names the lists its base does not know, and goes on only when told to
        QString refusal;
        QCOMPARE(runAdmin({"--data", data, "restore", "base"}, &refusal), 3);
        QVERIFY2(refusal.contains(QStringLiteral("%1/%2").arg(secondYear).arg(secondMonth)), qPrintable(refusal));
        QCOMPARE(readBytes(paths.monthFile(secondYear, secondMonth)), second);
        QCOMPARE(runAdmin({"--data", data, "restore", "base", "--force"}), 0);

        QProcess check;
        check.start(QStringLiteral(DOLVIRA_ADMIN), {"--data", data, "check"});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
        QCOMPARE(check.exitCode(), 3); // found, and made safe
        for (const QString &list : {QStringLiteral("%1/%2").arg(firstYear).arg(firstMonth), QStringLiteral("%1/%2").arg(secondYear).arg(secondMonth)})
            QVERIFY2(said.contains(QStringLiteral("فايل ليست ") + list), qPrintable(said));

        const QDir lists(paths.listsDir());
        QVERIFY(lists.entryList({"*.MDB"}, QDir::Files).isEmpty());
        const QStringList folders = lists.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        const QDir aside(lists.filePath(folders[0]));
        const QString firstName = QStringLiteral("%1_%2.MDB").arg(firstYear).arg(firstMonth);
        const QString secondName = QStringLiteral("%1_%2.MDB").arg(secondYear).arg(secondMonth);
        QStringList expected{firstName, secondName};
        expected.sort();
        QCOMPARE(aside.entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(readBytes(aside.filePath(secondName)), second);

        // a later check finds the folder sound and still says where they are
        check.start(QStringLiteral(DOLVIRA_ADMIN), {"--data", data, "check"});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 0);
        QVERIFY(QString::fromUtf8(check.readAllStandardOutput()).contains(aside.path()));
    }

    // A backup killed at any instant leaves the destination's earlier backup whole, and its
    // hidden leftovers go with the next backup; a hidden file of the clerk's stays.
    void killedBackupsLeaveNothingAfterTheNext()
    {
        const DataPaths paths(m_root.path());
        {
            Database base(paths.baseDatabase());
            addRows(base, 20000, 2500, QStringLiteral("پشتيبان"));
        }
        const QString place = m_elsewhere.path() + QStringLiteral("/killed");
        QVERIFY(QDir().mkpath(place));
        const QString clerks = place + QStringLiteral("/.BASE.MDB.backup");
        writeBytes(clerks, "not ours\n");
        const QStringList backup{QStringLiteral("--data"), m_root.path(), QStringLiteral("backup"), QStringLiteral("base"), place};
        QElapsedTimer whole;
        whole.start();
        QCOMPARE(runAdmin(backup), 0);
        const qint64 span = qMax<qint64>(whole.elapsed() * 5 / 4, 20);
        const QString copy = place + QStringLiteral("/BASE.MDB");
        const int runs = qEnvironmentVariableIsSet("DOLVIRA_KILL_RUNS") ? qEnvironmentVariableIntValue("DOLVIRA_KILL_RUNS") : 20;
        int leftSomething = 0;
        for (int run = 0; run < runs; ++run) {
            const qint64 delay = QRandomGenerator::global()->bounded(span);
            QProcess admin;
            admin.start(QStringLiteral(DOLVIRA_ADMIN), backup);
            QVERIFY(admin.waitForStarted());
            QThread::msleep(ulong(delay));
            admin.kill();
            admin.waitForFinished();
            QVERIFY2(BackupFileCheck::problemFor(copy, BackupItem::Kind::Base).isEmpty(), qPrintable(QString::number(delay)));
            if (QDir(place).entryList(QDir::Files | QDir::Hidden).size() > 3)
                ++leftSomething;
        }
        qInfo("killed %d backups: %d left hidden files", runs, leftSomething);
        QString errors;
        QCOMPARE(runAdmin(backup, &errors), 0);
        const QStringList left = QDir(place).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QVERIFY2(left == (QStringList{QStringLiteral(".BASE.MDB.backup"), QStringLiteral("BASE.MDB"), QStringLiteral("BASE.MDB.sha256")}),
                 qPrintable(left.join(u' ')));
        QCOMPARE(readBytes(clerks), QByteArray("not ours\n"));
    }

private:
    QTemporaryDir m_root;
    QTemporaryDir m_elsewhere;
};

DOLVIRA_TEST_CLASS(AdminProgramTest)

#include "AdminProgramTest.moc"
