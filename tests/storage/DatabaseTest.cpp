/*
 * Checks the Database layer against real SQLite files: parameter binding and its compile-time
 * limits, Transaction rollback and commit, an ATTACH across a month file and the base database,
 * the schema guard of BaseQueries, the Persian collation on a fresh connection, all-or-nothing
 * backups, and error messages. Most tests build a TestDataFolder and work on its base database;
 * the rest open a Database in Create or ReadOnly mode inside a QTemporaryDir. Transaction is
 * scoped: leaving its block without commit() undoes the changes made inside it, as the first test
 * shows, and later tests rely on that.
 */
#include "storage/BaseQueries.h"
#include "storage/Database.h"
#include "storage/StorageError.h"
#include "storage/PersianCollation.h"
#include "storage/Transaction.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// True only when bind(1, value) compiles for this argument type; the requires-expression is only
// checked, never run, so the asserts below fail the build rather than a test.
template<typename Value>
constexpr bool bindable = requires(Statement &statement, Value value) { statement.bind(1, value); };

// A string literal must not bind as the bool it converts to.
static_assert(!bindable<const char *>);
// Also covers a literal passed as a reference to its array, as a one-letter literal is deduced.
static_assert(!bindable<const char (&)[2]>);
// The types the tests do bind must still compile, so the refusals above cannot come from bind
// being unusable altogether.
static_assert(bindable<bool> && bindable<QString> && bindable<int>);

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// alike; where that matters the tests also compare directory listings.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QTemporaryDir &dir)
{
    // Hidden files are listed too, so dot-named journals or temporary copies left beside a target
    // show up; sorting by name keeps two listings comparable with QCOMPARE.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class DatabaseTest : public QObject
{
    Q_OBJECT
private slots:
    void transactionRollsBackUnlessCommitted()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        {
            // No commit here: the destructor at the closing brace must undo the insert, so the
            // count below is 0.
            Transaction t(folder.base());
            folder.base().execute(QStringLiteral("INSERT INTO Job VALUES (1, 5, 'a')"));
        }
        QCOMPARE(folder.data().rowCount(QStringLiteral("Job")), 0);
        {
            Transaction t(folder.base());
            folder.base().execute(QStringLiteral("INSERT INTO Job VALUES (1, 5, 'a')"));
            // Only this commit keeps the row, so the count goes from 0 to 1.
            t.commit();
        }
        QCOMPARE(folder.data().rowCount(QStringLiteral("Job")), 1);
    }

    // A month file selects by Employee rows of the base database, and a change to both files
    // commits or rolls back as one.
    void attachedFilesQueryAndCommitTogether()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        Database &base = folder.base();
        // Employee 1 (HandyCode 10) is enabled and Employee 2 (HandyCode 20) is not.
        base.execute(QStringLiteral("INSERT INTO Employee (AutoCode, HandyCode, Name, Enabled) VALUES (1, 10, 'a', 1), (2, 20, 'b', 0)"));
        const QString monthPath = folder.paths().monthFile(1401, 2);
        QVERIFY(monthPath.endsWith(QStringLiteral("/DATA/LISTS/1401_2.MDB")));
        QVERIFY(QFile::copy(folder.paths().monthTemplate(), monthPath));

        Database month(monthPath);
        month.execute(QStringLiteral("INSERT INTO RefList (AutoCode, HandyCode) VALUES (1, 10), (2, 20), (3, 30)"));
        // Attaching under the schema name BASE lets one statement on the month connection read
        // BASE.Employee beside main.RefList.
        month.attach(folder.paths().baseDatabase(), QStringLiteral("BASE"));
        Statement q = month.prepare(QStringLiteral("SELECT HandyCode FROM RefList WHERE HandyCode IN "
                                                   "(SELECT HandyCode FROM BASE.Employee WHERE Enabled = ?1) ORDER BY AutoCode"));
        // With Enabled = true only Employee 1 qualifies, so of RefList's 10, 20 and 30 just 10
        // comes back and the second step() finds no row.
        q.bind(1, true);
        QVERIFY(q.step());
        QCOMPARE(int(q.int64(0)), 10);
        QVERIFY(!q.step());
        // Assigning an empty Statement releases the prepared query before the transaction below
        // opens on the same connection.
        q = Statement();

        {
            // Deletes in both files and leaves without commit; the counts 3 and 2 afterwards show
            // one rollback undid both.
            Transaction t(month);
            month.execute(QStringLiteral("DELETE FROM main.RefList"));
            month.execute(QStringLiteral("DELETE FROM BASE.Employee"));
        }
        Statement counts = month.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM main.RefList), (SELECT COUNT(*) FROM BASE.Employee)"));
        QVERIFY(counts.step());
        QCOMPARE(int(counts.int64(0)), 3);
        QCOMPARE(int(counts.int64(1)), 2);
    }

    void valuesAreBoundNeverPasted()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        Database &base = folder.base();
        const QString hostile = QStringLiteral("x' OR '1'='1");
        // The value travels as a bound parameter, so its quotes are stored as plain text and Name
        // equals the whole string.
        base.prepare(QStringLiteral("INSERT INTO Job VALUES (1, 1, ?1)")).bind(1, hostile).run();
        QVERIFY(BaseQueries::RowExists(base, QStringLiteral("Job"), QStringLiteral("Name"), hostile));
        // A different quoted string finds nothing, which would not hold if it were pasted into the
        // WHERE clause as SQL.
        QVERIFY(!BaseQueries::RowExists(base, QStringLiteral("Job"), QStringLiteral("Name"), QStringLiteral("' OR 1=1 --")));
        // RowExists also takes an integer value for an integer field.
        QVERIFY(BaseQueries::RowExists(base, QStringLiteral("Job"), QStringLiteral("HandyCode"), 1));
        // only tables and fields of the base schema may be named
        QVERIFY_THROWS_EXCEPTION(StorageError, BaseQueries::RowExists(base, QStringLiteral("Job; DROP TABLE Job"), QStringLiteral("Name"), 1));
        // A field name carrying SQL is refused the same way as the table name above.
        QVERIFY_THROWS_EXCEPTION(StorageError, BaseQueries::RowExists(base, QStringLiteral("Job"), QStringLiteral("Name=1 OR 1"), 1));
        // rowCount applies the same rule: SQLite's own catalogue table is not a base table and is
        // refused.
        QVERIFY_THROWS_EXCEPTION(StorageError, folder.data().rowCount(QStringLiteral("sqlite_master")));
    }

    void maxAutoCodes()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // On empty tables both maxima come back as 0, not as an error.
        QCOMPARE(BaseQueries::MaxEmployeeAutoCode(folder.base()), 0);
        QCOMPARE(BaseQueries::MaxRefListAutoCode(folder.base()), 0);
        folder.base().execute(QStringLiteral("INSERT INTO Employee (AutoCode, HandyCode) VALUES (3, 1), (9, 2), (4, 3)"));
        folder.base().execute(QStringLiteral("INSERT INTO RefList (AutoCode, HandyCode) VALUES (5, 1)"));
        // 9 is the largest of 3, 9 and 4 but not the last inserted, so the answer is the maximum
        // and not the latest row.
        QCOMPARE(BaseQueries::MaxEmployeeAutoCode(folder.base()), 9);
        QCOMPARE(BaseQueries::MaxRefListAutoCode(folder.base()), 5);
    }

    // Any connection, not only the program's own, orders names as the lists do.
    void persianCollationOnEveryConnection()
    {
        QTemporaryDir dir;
        // A new file and connection made outside TestDataFolder, so the collation must be
        // available on a Database the test opens itself.
        Database db(dir.filePath(QStringLiteral("names.db")), Database::Mode::Create);
        db.execute(QStringLiteral("CREATE TABLE People (Name TEXT)"));
        // One Latin name among Persian ones, several of them written with the Arabic yeh and kaf.
        for (const char *name : {"يزدي", "Adams", "پارسا", "بهرامي", "گودرزي", "كاظمي", "ژاله", "زارع", "چمران", "جعفري"})
            db.prepare(QStringLiteral("INSERT INTO People VALUES (?1)")).bind(1, QString::fromUtf8(name)).run();
        const QString collation = QString::fromLatin1(PersianCollation::Name);
        // The collation is a name in the SQL text, not a value, so it is substituted with arg()
        // instead of bound.
        Statement ordered = db.prepare(QStringLiteral("SELECT Name FROM People ORDER BY Name COLLATE %1").arg(collation));
        QStringList names;
        while (ordered.step())
            names << ordered.text(0);
        // The Persian names come out in alphabet order, with the Latin name last.
        QCOMPARE(names, (QStringList{QStringLiteral("بهرامي"), QStringLiteral("پارسا"), QStringLiteral("جعفري"), QStringLiteral("چمران"),
                                     QStringLiteral("زارع"), QStringLiteral("ژاله"), QStringLiteral("كاظمي"), QStringLiteral("گودرزي"),
                                     QStringLiteral("يزدي"), QStringLiteral("Adams")}));

        // the Persian keyboard's yeh and kaf match the stored Arabic ones
        Statement same = db.prepare(QStringLiteral("SELECT COUNT(*) FROM People WHERE Name = ?1 COLLATE %1").arg(collation));
        // The bound name uses the Persian keyboard's letters; ?1 in the query is a parameter
        // marker, which arg() leaves alone.
        same.bind(1, QStringLiteral("کاظمی"));
        QVERIFY(same.step());
        QCOMPARE(same.int64(0), int64_t(1));
    }

    // A backup replaces its target only once it is whole: a failed one leaves the old
    // target as it was, or no file where there was none, and nothing beside it.
    void failedBackupLeavesTargetAlone_data()
    {
        QTest::addColumn<bool>("oldTarget");
        QTest::newRow("no target yet") << false;
        QTest::newRow("an older backup") << true;
    }
    void failedBackupLeavesTargetAlone()
    {
        QFETCH(bool, oldTarget);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("COPY.MDB"));
        if (oldTarget) {
            // The older backup is a real database with a table Old, so it can later be told apart
            // from a new copy.
            Database old(target, Database::Mode::Create);
            old.execute(QStringLiteral("CREATE TABLE Old (x); INSERT INTO Old VALUES (1)"));
        }
        // Empty when there is no target yet.
        const QByteArray before = contents(target);
        const QString broken = dir.filePath(QStringLiteral("BROKEN.MDB"));
        QFile garbage(broken);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' that SQLite cannot read as a database.
        garbage.write(QByteArray(8192, 'x'));
        garbage.close();
        const QStringList filesBefore = filesIn(dir);

        {
            // Opening read-only does not throw here; the failure is expected from backupTo.
            Database source(broken, Database::Mode::ReadOnly);
            QVERIFY_THROWS_EXCEPTION(StorageError, source.backupTo(target));
        }
        // An unchanged listing shows no temporary or journal file remains and, when there was no
        // target, that none was created.
        QCOMPARE(filesIn(dir), filesBefore);
        QCOMPARE(contents(target), before);

        TestDataFolder folder;
        QVERIFY(folder.ok());
        // A good backup does replace the target: Employee is present afterwards and the old table
        // Old is gone.
        folder.base().backupTo(target);
        Database copy(target, Database::Mode::ReadOnly);
        QVERIFY(copy.tableExists(QStringLiteral("Employee")));
        QVERIFY(!copy.tableExists(QStringLiteral("Old")));
        QCOMPARE(filesIn(dir), (QStringList{QStringLiteral("BROKEN.MDB"), QStringLiteral("COPY.MDB")}));
    }

    void errorsCarryTheirCause()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        try {
            // The statement names a table that does not exist, so prepare itself must throw.
            folder.base().prepare(QStringLiteral("SELECT nothing FROM nowhere"));
            QFAIL("a bad statement must throw");
        } catch (const StorageError &error) {
            // The message must carry SQLite's cause, which names the missing table.
            QVERIFY(error.message().contains(QStringLiteral("nowhere")));
        }
    }
};

DOLVIRA_TEST_CLASS(DatabaseTest)

#include "DatabaseTest.moc"
