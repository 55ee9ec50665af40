// The one path for whole files: a failure at any step (creating the hidden file, writing,
// flushing, renaming) leaves the target as it was and nothing beside it; new files get the
// usual mode and replaced ones keep theirs.
#include "storage/AtomicFile.h"
#include "storage/DataFolderInstaller.h"
#include "storage/Database.h"
#include "storage/FaultPoints.h"
#include "storage/StartupError.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

namespace {

// Counts the steps; the nth fails (0: none).
int failing = 0;
int steps = 0;
int countAndFail(FaultPoints::Step step, const QString &)
{
    ++steps;
    if (steps != failing)
        return 0;
    return step == FaultPoints::Step::Write ? ENOSPC : EIO;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &path)
{
    struct stat info{};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

using Writer = std::function<bool(const QString &source, const QString &target, QString *error)>;

// Tells a database file's one row apart from the old content.
QString storedText(const QString &path)
{
    Database file(path, Database::Mode::ReadOnly);
    Statement row = file.prepare(QStringLiteral("SELECT t FROM x"));
    return row.step() ? row.text(0) : QString();
}

} // namespace

class AtomicFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failing = 0;
        steps = 0;
        FaultPoints::setHook(countAndFail);
    }
    void cleanup() { FaultPoints::setHook(nullptr); }

    void everyFailedStepKeepsTheTarget_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("write") << 0;
        QTest::newRow("copy") << 1;
        QTest::newRow("copy with progress") << 2;
        QTest::newRow("replace by a database") << 3;
    }

    void everyFailedStepKeepsTheTarget()
    {
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("T.MDB"));
        const QString source = dir.filePath(QStringLiteral("source"));
        const QByteArray newContent = QByteArray(3 << 20, 'n');   // more than one block of the copy
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(newContent);
        }
        auto writeTarget = [&](QString *error) {
            qint64 lastDone = -1;
            switch (way) {
            case 0: return AtomicFile::write(target, newContent, error);
            case 1: return AtomicFile::copy(source, target, error);
            case 2: {
                const bool copied = AtomicFile::copy(source, target, [&](int64_t done, int64_t total) {
                    lastDone = total == newContent.size() ? done : -2;
                }, error);
                return copied && lastDone == newContent.size();
            }
            default:
                return AtomicFile::replace(target, [](const QString &path) {
                    Database file(path);
                    file.execute(QStringLiteral("CREATE TABLE x(t); INSERT INTO x VALUES('new')"));
                }, error);
            }
        };
        auto written = [&] { return way == 3 ? storedText(target) == QStringLiteral("new") : contentOf(target) == newContent; };
        const QByteArray old("the clerk's file");
        int points = 0;
        for (int n = 1;; ++n) {
            // the old target, with a mode of its own
            QFile::remove(target);
            {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            failing = n;
            steps = 0;
            QString error;
            const bool done = writeTarget(&error);
            if (steps < n) {
                // no step failed: the whole write went through, mode kept
                QVERIFY2(done, qPrintable(error));
                QVERIFY(written());
                QCOMPARE(modeOf(target), mode_t(0640));
                points = n - 1;
                break;
            }
            QVERIFY2(!done, qPrintable(QStringLiteral("step %1").arg(n)));
            QCOMPARE(contentOf(target), old);
            QVERIFY2(error == QString::fromLocal8Bit(strerror(ENOSPC)) || error == QString::fromLocal8Bit(strerror(EIO)), qPrintable(error));
            QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            left.sort();
            QCOMPARE(left, QStringList({QStringLiteral("T.MDB"), QStringLiteral("source")}));
        }
        QVERIFY(points >= 3);   // at least a creation, a flush and a rename
    }

    void newFilesGetTheUsualMode()
    {
        const mode_t previous = ::umask(022);
        QTemporaryDir dir;
        QVERIFY(AtomicFile::write(dir.filePath(QStringLiteral("a")), "a"));
        QVERIFY(AtomicFile::copy(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))));
        QVERIFY(AtomicFile::replace(dir.filePath(QStringLiteral("c")), [](const QString &path) { Database(path).execute(QStringLiteral("CREATE TABLE x(t)")); }));
        ::umask(027);
        QVERIFY(AtomicFile::write(dir.filePath(QStringLiteral("d")), "d"));
        ::umask(previous);
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("a"))), mode_t(0644));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("b"))), mode_t(0644));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("c"))), mode_t(0644));
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("d"))), mode_t(0640));
    }

    void aFailedMakeLeavesNothing()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("T"));
        QVERIFY(AtomicFile::write(target, "old"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, AtomicFile::replace(target, [](const QString &) { throw std::runtime_error("refused"); }));
        QCOMPARE(contentOf(target), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("T")});
    }

    void installationWhoseRenameFailsIsNotTakenForDone()
    {
        QTemporaryDir dir;
        const DataPaths paths(dir.path());
        // every rename fails: neither DATA nor BIMEH appears, and the clerk reads the reason
        FaultPoints::setHook([](FaultPoints::Step step, const QString &) { return step == FaultPoints::Step::Rename ? EIO : 0; });
        try {
            DataFolderInstaller(paths).ensureInstalled();
            QFAIL("installed although no folder could be renamed");
        } catch (const StartupError &error) {
            QVERIFY2(error.text().contains(QString::fromLocal8Bit(strerror(EIO))), qPrintable(error.text()));
        }
        QVERIFY(!QFileInfo::exists(paths.dataDir()));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("BIMEH"))));
        FaultPoints::setHook(nullptr);
        QVERIFY(DataFolderInstaller(paths).ensureInstalled());
        QVERIFY(QFileInfo(paths.baseDatabase()).isFile());
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral(".install-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    }
};

DOLVIRA_TEST_CLASS(AtomicFileTest)

#include "AtomicFileTest.moc"
