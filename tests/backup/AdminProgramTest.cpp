// dolvira-admin as a child process: exit codes, the program's lock, and restores killed at
// random instants that leave the live base database whole, old or new, never a mix.
#include "backup/BackupFileCheck.h"
#include "backup/BackupFixture.h"
#include "backup/HardDiskCopy.h"
#include "storage/DataFolderLock.h"
#include "support/ChildProgram.h"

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

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        QTest::newRow("backup to a file") << QStringList{"--data", "%DATA%", "backup", "base", "%DATA%/copy.db"} << 0;
        QTest::newRow("verify the base") << QStringList{"verify", "%DATA%/DATA/BASE.MDB"} << 0;
        QTest::newRow("help") << QStringList{"--help"} << 0;
    }

    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        writeBytes(m_root.path() + QStringLiteral("/dolvira.txt"), "not a database\n");
        arguments.replaceInStrings(QStringLiteral("%DATA%"), m_root.path());
        QString errors;
        QCOMPARE(runAdmin(arguments, &errors), code);
        if (code == 3)
            QVERIFY(!errors.trimmed().isEmpty());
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
        HardDiskCopy::backupFile(live, BackupItem::base().hardDiskCopy(paths), BackupItem::Kind::Base);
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
        for (const char *month : {"1", "2"})
            QVERIFY2(runAdmin({"--data", data, "create-list", "1406", month}, &errors) == 0, qPrintable(errors));
        const QByteArray second = readBytes(paths.monthFile(1406, 2));
        QVERIFY(!second.isEmpty());
        QCOMPARE(runAdmin({"--data", data, "restore", "base"}), 0);

        QProcess check;
        check.start(QStringLiteral(DOLVIRA_ADMIN), {"--data", data, "check"});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
        QCOMPARE(check.exitCode(), 3); // found, and made safe
        for (const QString &list : {QStringLiteral("1406/1"), QStringLiteral("1406/2")})
            QVERIFY2(said.contains(QStringLiteral("فايل ليست ") + list), qPrintable(said));

        const QDir lists(paths.listsDir());
        QVERIFY(lists.entryList({"*.MDB"}, QDir::Files).isEmpty());
        const QStringList folders = lists.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        const QDir aside(lists.filePath(folders[0]));
        QCOMPARE(aside.entryList(QDir::Files, QDir::Name), (QStringList{"1406_1.MDB", "1406_2.MDB"}));
        QCOMPARE(readBytes(aside.filePath("1406_2.MDB")), second);

        // a later check finds the folder sound and still says where they are
        check.start(QStringLiteral(DOLVIRA_ADMIN), {"--data", data, "check"});
        QVERIFY(check.waitForFinished(60000));
        QCOMPARE(check.exitCode(), 0);
        QVERIFY(QString::fromUtf8(check.readAllStandardOutput()).contains(aside.path()));
    }

private:
    QTemporaryDir m_root;
};

int runAdminProgramTest(int argc, char **argv)
{
    AdminProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AdminProgramTest.moc"
