// Each operation that writes is run once for every file operation it makes, with that one
// operation failing: afterwards the data folder holds exactly what it held before, the clerk
// has read one message saying why, and trying again without the fault succeeds and ends where
// an undisturbed run ends.
#include "backup/BackupFailure.h"
#include "backup/FolderArchive.h"
#include "backup/FolderBackupRun.h"
#include "demo/DemoDataFolder.h"
#include "payroll/LastListDeletion.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "personnel/DecreeForm.h"
#include "shell/Session.h"
#include "storage/Database.h"
#include "support/DataFolderCopy.h"
#include "support/DatabaseContent.h"
#include "support/FaultInjection.h"
#include "support/RecordingMessages.h"
#include "support/TestRegistry.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QDate Today(2022, 4, 25);

// The program as it runs on a data folder: started, with a recorder for what the clerk reads.
struct OpenFolder
{
    explicit OpenFolder(const QString &root)
        : startup(state, root)
    {
        started = startup.run(Today);
    }
    ~OpenFolder() { startup.shutDown(); }
    AppContext context() { return {state, startup.dataLink(), messages, startup.evaluator()}; }

    WorkingState state;
    RecordingMessages messages;
    Session startup;
    bool started = false;
};

// Every table's rows in rowid order, as text: equal for equal contents whatever the pages hold.
// Opened for writing, as any next use would, so that a transaction a failure left in its
// journal is rolled back first.
QString databaseContent(const QString &path)
{
    Database file(path, Database::Mode::ReadWrite);
    return QString::fromLatin1(databaseContentDigest(file).toHex());
}

bool isDatabase(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool soundArchive(const QString &path)
{
    try {
        FolderArchive::verify(path);
        return true;
    } catch (const BackupFailure &) {
        return false;
    }
}

// The data folder below DATA: every file's name, a database's rows, any other file's bytes.
// Databases are read first, so that a rolled-back journal is gone before the names are listed.
QString folderState(const DataPaths &paths)
{
    QStringList files;
    QDirIterator it(paths.dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QMap<QString, QString> contents;
    for (const QString &file : std::as_const(files)) {
        if (file.endsWith(QStringLiteral("-journal")) || QFileInfo(file).absoluteFilePath() == QFileInfo(paths.lockFile()).absoluteFilePath())
            continue;
        if (file.endsWith(QStringLiteral(".sqlar"))) {
            // an archive records when it was made: what counts is that it is whole
            contents.insert(file, soundArchive(file) ? QStringLiteral("sound archive") : QStringLiteral("unsound archive"));
        } else if (isDatabase(file)) {
            contents.insert(file, databaseContent(file));
        } else {
            QFile plain(file);
            plain.open(QIODevice::ReadOnly);
            contents.insert(file, QString::fromLatin1(QCryptographicHash::hash(plain.readAll(), QCryptographicHash::Sha256).toHex()));
        }
    }
    QStringList lines;
    const QDir data(paths.dataDir());
    QDirIterator after(paths.dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList names;
    while (after.hasNext()) {
        const QString file = after.next();
        if (QFileInfo(file).absoluteFilePath() != QFileInfo(paths.lockFile()).absoluteFilePath())
            names << file;
    }
    names.sort();
    // kept files are named by the moment they were made
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2}-\\d{6}(-\\d+)?"));
    for (const QString &file : std::as_const(names))
        lines << data.relativeFilePath(file).replace(stamp, QStringLiteral("STAMP")) + u' ' + contents.value(file, QStringLiteral("(appeared)"));
    return lines.join(u'\n');
}

// One operation that writes: setUp brings the demo folder to where it starts (nothing when
// empty); open does what the clerk does before it (opens its window) and returns the operation
// itself, run as the window or dolvira-admin runs it; stateOf reads what it may change.
using Act = std::function<bool()>;
struct Operation
{
    QString name;
    std::function<bool(OpenFolder &)> setUp;
    std::function<Act(OpenFolder &)> open;
    std::function<QString(const DataPaths &)> stateOf = folderState;
};

// The list after the last one, on the window's proposed day.
bool createNextList(OpenFolder &session)
{
    Database &base = session.startup.dataLink().base();
    const ListEntry last = *HistoryStore::last(base);
    const int year = last.Month == 12 ? last.Year + 1 : last.Year;
    const int month = last.Month == 12 ? 1 : last.Month + 1;
    return MonthListCreation(session.context()).create(year, month, 30);
}

bool deleteLastList(OpenFolder &session)
{
    return LastListDeletion(session.context()).deleteLast();
}

// The first demo decree, opened in its window, saved with its first decree constant changed
// and one child more.
Act openDecree(OpenFolder &session)
{
    auto form = std::make_shared<DecreeForm>(session.context());
    if (!form->open(DemoDataFolder::FirstDecree) || form->decreeSlots().shown().empty())
        return [] { return false; };
    const DecreeRecord &decree = form->decree();
    DecreeForm::Entry entry;
    entry.children = QString::number(decree.Childs + 1);
    entry.married = decree.Married;
    entry.group = decree.Staff_Name;
    entry.job = decree.Job_Name;
    entry.place = decree.Place_Name;
    entry.education = decree.Educate_Name;
    entry.setupType = decree.SetupType;
    entry.doDate = decree.DoDate;
    entry.body = decree.SetupDiscribe;
    for (size_t slot = 0; slot < form->decreeSlots().shown().size(); ++slot)
        entry.slotTexts << form->slotText(int(slot));
    entry.slotTexts[0] = QStringLiteral("1234567");
    return [form, entry] { return form->save(entry); };
}

// A new whole-folder generation in DATA/BACK, as the backup window's third choice makes it.
bool backupAll(OpenFolder &session)
{
    return FolderBackupRun(session.context()).backup();
}

// A list made after the newest generation, which restoring that generation takes away again.
bool backupThenCreate(OpenFolder &session)
{
    return backupAll(session) && createNextList(session);
}

// The restore window opened on the whole folder, its generations listed; the newest restored
// over the open folder, as its OkCmd does.
Act openNewestGeneration(OpenFolder &session)
{
    auto run = std::make_shared<FolderBackupRun>(session.context());
    const auto generations = run->generations();
    if (generations.empty())
        return [] { return false; };
    return [run, chosen = generations.front()] { return run->restore(chosen); };
}

// An operation that needs no window opened first.
std::function<Act(OpenFolder &)> direct(bool (*act)(OpenFolder &))
{
    return [act](OpenFolder &session) -> Act { return [act, &session] { return act(session); }; };
}

const QList<Operation> &operations()
{
    static const QList<Operation> all = {
        {QStringLiteral("create-list"), {}, direct(createNextList)},
        // a second list, so that deleting it gives the first list's loan posting back
        {QStringLiteral("delete-last-list"), createNextList, direct(deleteLastList)},
        {QStringLiteral("decree save"), {}, openDecree},
        {QStringLiteral("backup all"), {}, direct(backupAll)},
        {QStringLiteral("restore all"), backupThenCreate, openNewestGeneration},
    };
    return all;
}

} // namespace

class FaultLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_demo.isValid());
        OpenFolder session(m_demo.path());
        QVERIFY(session.started);
        QVERIFY(DemoDataFolder(session.context()).fill());
    }

    void everyFailureLeavesTheFolderAsItWas_data()
    {
        QTest::addColumn<int>("operation");
        for (int k = 0; k < operations().size(); ++k)
            QTest::newRow(qPrintable(operations()[k].name)) << k;
    }

    void everyFailureLeavesTheFolderAsItWas()
    {
        QFETCH(int, operation);
        const Operation &op = operations()[operation];

        // the folder the operation starts from, kept apart and copied for every run
        QTemporaryDir start;
        copyDataFolder(DataPaths(m_demo.path()), start.path());
        if (QTest::currentTestFailed())
            return;
        if (op.setUp) {
            OpenFolder session(start.path());
            QVERIFY(session.started);
            QVERIFY(op.setUp(session));
        }
        const QString before = op.stateOf(DataPaths(start.path()));

        // an undisturbed run: how many file operations it makes, and where it ends
        int points = 0;
        QString after;
        {
            const auto work = copyOf(start.path());
            QVERIFY(work);
            OpenFolder session(work->path());
            QVERIFY(session.started);
            const Act act = op.open(session);
            FaultInjection::failAt(0);
            const bool done = act();
            points = FaultInjection::disarm();
            QVERIFY2(done, qPrintable(session.messages.texts().join(u'\n')));
            after = op.stateOf(session.startup.paths());
            QVERIFY(after != before);
        }
        QVERIFY(points > 0);

        QElapsedTimer timer;
        timer.start();
        QMap<QString, int> kinds;   // how many of each file operation failed
        for (int n = 1; n <= points; ++n) {
            const auto work = copyOf(start.path());
            QVERIFY(work);
            OpenFolder session(work->path());
            QVERIFY(session.started);
            const Act act = op.open(session);
            session.messages.clear();
            FaultInjection::failAt(n);
            const bool done = act();
            FaultInjection::disarm();
            const QString where = QStringLiteral("%1, failing operation %2 of %3 (%4)").arg(op.name).arg(n).arg(points).arg(FaultInjection::hitWhere());
            QVERIFY2(FaultInjection::hit(), qPrintable(where));
            ++kinds[FaultInjection::hitWhere().section(u' ', 0, 0)];
            QVERIFY2(!done, qPrintable(where + QStringLiteral(": reported as done")));
            QVERIFY2(op.stateOf(session.startup.paths()) == before, qPrintable(where + QStringLiteral(": the folder changed")));
            // what the clerk was told, besides the question a restore asks before it starts
            QList<RecordingMessages::Entry> told;
            for (const RecordingMessages::Entry &entry : std::as_const(session.messages.entries))
                if (entry.kind == RecordingMessages::Kind::Staying || entry.kind == RecordingMessages::Kind::Timed)
                    told << entry;
            QVERIFY2(told.size() == 1 && told.front().kind == RecordingMessages::Kind::Staying,
                     qPrintable(where + QStringLiteral(": told\n") + session.messages.texts().join(QStringLiteral("\n--\n"))));
            QVERIFY2(!told.front().text.trimmed().isEmpty() && !told.front().text.contains(QStringLiteral("Unknown error")),
                     qPrintable(where + QStringLiteral(": told ") + told.front().text));

            // the clerk tries again, with the disk sound
            session.messages.clear();
            QVERIFY2(act(), qPrintable(where + QStringLiteral(": the next try failed\n") + session.messages.texts().join(u'\n')));
            QVERIFY2(op.stateOf(session.startup.paths()) == after, qPrintable(where + QStringLiteral(": the next try ended elsewhere")));
        }
        QStringList counts;
        for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
            counts << QStringLiteral("%1 %2").arg(kind.value()).arg(kind.key());
        qInfo("%s: %d injection points (%s), each failed in turn, all left the folder as it was (%lld ms)", qPrintable(op.name),
              points, qPrintable(counts.join(QStringLiteral(", "))), timer.elapsed());
    }

private:
    static std::unique_ptr<QTemporaryDir> copyOf(const QString &root)
    {
        auto copy = std::make_unique<QTemporaryDir>();
        if (!copy->isValid())
            return nullptr;
        copyDataFolder(DataPaths(root), copy->path());
        return QTest::currentTestFailed() ? nullptr : std::move(copy);
    }

    QTemporaryDir m_demo;
};

DOLVIRA_TEST_CLASS(FaultLoopTest)

#include "FaultLoopTest.moc"
