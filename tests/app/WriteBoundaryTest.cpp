/*
 * Checks that WriteBoundary::run commits a completed write and rolls back a refused one while
 * reporting the database's reason once. It also checks that other exceptions are rethrown after a
 * rollback, and that an attached file commits or rolls back together with the main database. init
 * rebuilds t.db before every test with one row and a trigger that aborts any negative insert with
 * Cause, which is how the tests provoke a refusal.
 */
#include "app/WriteBoundary.h"
#include "storage/AttachedFile.h"
#include "storage/Database.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"
#include "support/RecordingMessages.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {

// The trigger raises this text, and the refusal test expects to find it in the message.
const QString Cause = QStringLiteral("no writes today");

// Values come back sorted, so the comparisons do not depend on the order of the inserts.
QList<qint64> values(Database &db, const QString &table = QStringLiteral("T"))
{
    QList<qint64> all;
    Statement rows = db.prepare(QStringLiteral("SELECT v FROM %1 ORDER BY v").arg(table));
    while (rows.step())
        all << rows.int64(0);
    return all;
}

} // namespace

class WriteBoundaryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Database m_db;
    RecordingMessages m_messages;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        // Removing both files lets each test start from a fresh t.db, with no other.db left behind
        // by attachedFileIsOneCommit.
        QFile::remove(path("t.db"));
        QFile::remove(path("other.db"));
        // Assigning replaces the previous test's connection with one to the new file.
        m_db = Database(path("t.db"), Database::Mode::Create);
        m_db.execute(QStringLiteral("CREATE TABLE T (v INTEGER); INSERT INTO T VALUES (1);"
                                    "CREATE TRIGGER refuse BEFORE INSERT ON T WHEN NEW.v < 0 BEGIN SELECT RAISE(ABORT, '%1'); END;")
                         .arg(Cause));
        m_messages.clear();
    }

    void completedWriteIsCommitted()
    {
        QVERIFY(WriteBoundary(m_messages).run(m_db, [this] { m_db.execute(QStringLiteral("INSERT INTO T VALUES (2)")); }));
        QVERIFY(m_messages.entries.isEmpty());
        QVERIFY(!m_db.inTransaction());
        // A second connection sees both rows, which shows the write reached the file and not only
        // this connection's view.
        Database again(path("t.db"));
        QCOMPARE(values(again), (QList<qint64>{1, 2}));
    }

    // The first insert went through before the second was refused: both are gone, and the
    // clerk reads the database's own reason.
    void refusedWriteKeepsNothingAndTellsTheCause()
    {
        const bool written = WriteBoundary(m_messages).run(m_db, [this] {
            m_db.execute(QStringLiteral("INSERT INTO T VALUES (2)"));
            m_db.execute(QStringLiteral("INSERT INTO T VALUES (-1)"));
        });
        QVERIFY(!written);
        QVERIFY(!m_db.inTransaction());
        QCOMPARE(values(m_db), QList<qint64>{1});
        QCOMPARE(m_messages.entries.size(), 1);
        QCOMPARE(m_messages.entries.first().kind, RecordingMessages::Kind::Staying);
        // The message opens with refusedText's wording and also carries the trigger's own cause.
        QVERIFY(m_messages.last().startsWith(WriteBoundary::refusedText(StorageError(QString()))));
        QVERIFY(m_messages.last().contains(Cause));
    }

    // A fault that is not the database's is not hidden as a refused save, but what was
    // written is still rolled back.
    void otherFaultsPassThroughRolledBack()
    {
        bool thrown = false;
        try {
            WriteBoundary(m_messages).run(m_db, [this] {
                m_db.execute(QStringLiteral("INSERT INTO T VALUES (2)"));
                // The throw comes after a successful insert, so the rollback has a row to undo.
                throw std::logic_error("bug");
            });
        } catch (const std::logic_error &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(m_messages.entries.isEmpty());
        QCOMPARE(values(m_db), QList<qint64>{1});
    }

    // Two files written through one connection commit or roll back together; a missing file
    // is refused instead of being created empty.
    void attachedFileIsOneCommit()
    {
        {
            // The block closes this connection before the run attaches the same file.
            Database other(path("other.db"), Database::Mode::Create);
            other.execute(QStringLiteral("CREATE TABLE U (v INTEGER)"));
        }
        // This run overload takes no database, so the test opens its own Transaction inside it.
        // The refusal on T must also undo the insert into Other.U.
        const bool written = WriteBoundary(m_messages).run([this] {
            const AttachedFile other(m_db, path("other.db"), QStringLiteral("Other"));
            Transaction transaction(m_db);
            m_db.execute(QStringLiteral("INSERT INTO Other.U VALUES (5)"));
            m_db.execute(QStringLiteral("INSERT INTO T VALUES (-1)"));
            transaction.commit();
        });
        QVERIFY(!written);
        Database other(path("other.db"));
        QCOMPARE(values(other, QStringLiteral("U")), QList<qint64>{});
        const AttachedFile again(m_db, path("other.db"), QStringLiteral("Other")); // it was detached

        m_messages.clear();
        // Attaching a file that does not exist makes the run fail with exactly one message and
        // must not create the file.
        QVERIFY(!WriteBoundary(m_messages).run([this] { const AttachedFile missing(m_db, path("missing.db"), QStringLiteral("M")); }));
        QVERIFY(!QFile::exists(path("missing.db")));
        QCOMPARE(m_messages.entries.size(), 1);
    }
};

DOLVIRA_TEST_CLASS(WriteBoundaryTest)

#include "WriteBoundaryTest.moc"
