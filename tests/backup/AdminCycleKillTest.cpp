// dolvira-admin create-list and delete-last-list killed at random instants: after the next
// start's recovery the data folder is exactly as before the command or as after it (History,
// the month files and their contents, every loan's remainder), and the cycle goes on.
#include "common/Calendar.h"
#include "storage/Database.h"
#include "storage/DataPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// create-list YEAR MONTH for the n-th month after this one: the first list may not come sooner
QStringList createListAfterToday(int n)
{
    const Calendar::SolarDate today = Calendar::ComputeToday(QDate::currentDate());
    const int index = today.year * 12 + today.month - 1 + n;
    return {QStringLiteral("create-list"), QString::number(index / 12), QString::number(index % 12 + 1)};
}

int runAdmin(const QStringList &arguments)
{
    QProcess admin;
    admin.start(QStringLiteral(DOLVIRA_ADMIN), arguments);
    if (!admin.waitForFinished(120000))
        return -1;
    return admin.exitStatus() == QProcess::NormalExit ? admin.exitCode() : -1;
}

// Every table's rows in rowid order, as text; the same for equal contents whatever the pages hold.
QByteArray contentDigest(Database &file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QStringList tables;
    Statement names = file.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (names.step())
        tables << names.text(0);
    for (const QString &table : std::as_const(tables)) {
        hash.addData(table.toUtf8());
        Statement rows = file.prepare(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        while (rows.step())
            for (int column = 0; column < rows.columnCount(); ++column)
                hash.addData((rows.isNull(column) ? QStringLiteral("\x01") : rows.text(column) + u'\x02').toUtf8());
    }
    return hash.result();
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
            state.monthFiles.insert(name, contentDigest(file));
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
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(admin(create), 0);
        const qint64 createSpan = qMax<qint64>(timer.elapsed() * 5 / 4, 20);
        const FolderState withList = FolderState::of(paths());
        QVERIFY(withList.history.size() == withoutList.history.size() + 1);
        QVERIFY(withList.remainders != withoutList.remainders);   // the first list's loans were posted
        timer.restart();
        QCOMPARE(admin(remove), 0);
        const qint64 removeSpan = qMax<qint64>(timer.elapsed() * 5 / 4, 20);
        QVERIFY(FolderState::of(paths()) == withoutList);

        const int runs = qEnvironmentVariableIsSet("DOLVIRA_KILL_RUNS") ? qEnvironmentVariableIntValue("DOLVIRA_KILL_RUNS") : 50;
        int creationsKilled = 0, creationsDone = 0, deletionsKilled = 0, deletionsDone = 0;
        bool listThere = false;
        for (int run = 0; run < runs; ++run) {
            const qint64 delay = QRandomGenerator::global()->bounded(listThere ? removeSpan : createSpan);
            QProcess child;
            child.start(QStringLiteral(DOLVIRA_ADMIN), QStringList{QStringLiteral("--data"), m_root.path()} + (listThere ? remove : create));
            QVERIFY(child.waitForStarted());
            QThread::msleep(ulong(delay));
            child.kill();
            child.waitForFinished();
            // the next start clears what the killed run left, and finds the folder sound
            QCOMPARE(admin({QStringLiteral("check")}), 0);
            const FolderState now = FolderState::of(paths());
            const QString when = QStringLiteral("%1 killed after %2 ms").arg(listThere ? QStringLiteral("deletion") : QStringLiteral("creation")).arg(delay);
            QVERIFY2(now == withoutList || now == withList, qPrintable(when));
            const bool listNow = now == withList;
            if (listThere)
                (listNow ? deletionsKilled : deletionsDone)++;
            else
                (listNow ? creationsDone : creationsKilled)++;
            listThere = listNow;
        }
        qInfo("%d kills: creation %d left before, %d after; deletion %d left before, %d after", runs, creationsKilled, creationsDone,
              deletionsKilled, deletionsDone);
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

    QTemporaryDir m_root;
};

int runAdminCycleKillTest(int argc, char **argv)
{
    AdminCycleKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AdminCycleKillTest.moc"
