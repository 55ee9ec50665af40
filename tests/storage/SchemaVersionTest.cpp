#include "payroll/MonthFile.h"
#include "shell/Session.h"
#include "storage/Database.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"
#include "support/TestRegistry.h"

#include <QtTest>

// What opening a file does with the table version recorded in it: older files are brought up
// to date, the same version is only opened, a newer one is refused and left untouched.
class SchemaVersionTest : public QObject
{
    Q_OBJECT
private:
    // An unreadable or missing file gives an empty array, so a comparison against it compares
    // against empty bytes rather than failing.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads the number exactly as stored, read-only, so checking a file never changes it; a file
    // that never recorded one reads as 0.
    static int rawVersion(const QString &path)
    {
        Database db(path, Database::Mode::ReadOnly);
        Statement read = db.prepare(QStringLiteral("PRAGMA user_version"));
        read.step();
        return int(read.int64(0));
    }

    // Plants a version number after a session has closed the file, to make the file look older or
    // newer than the program.
    static void writeRawVersion(const QString &path, int version)
    {
        Database db(path);
        db.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }

    // Takes the first column of the first row; the step result is not checked, so the query must
    // yield a row.
    static int64_t single(Database &db, const QString &sql)
    {
        Statement read = db.prepare(sql);
        read.step();
        return read.int64(0);
    }

    // Version 1 has T(a); version 2 adds the table Added; version 3 multiplies a by ten.
    static SchemaVersion threeVersions(bool thirdFails = false)
    {
        // Steps are keyed by the version they reach. Step 3 runs its update before it throws, so a
        // failing case shows whether a half-done step was undone.
        return SchemaVersion(QStringLiteral("آزمايشي"), {
            {2, [](Database &db) { db.execute(QStringLiteral("CREATE TABLE Added (x INTEGER)")); }},
            {3, [thirdFails](Database &db) {
                 db.execute(QStringLiteral("UPDATE T SET a = a * 10"));
                 if (thirdFails)
                     throw StorageError(QStringLiteral("disk full"));
             }},
        });
    }

    // Always writes file.db in the directory, with one row a = 1. Added is created when raw >= 2
    // so the file matches what step 2 would have made. Raw 0 stands for a file from before
    // versions, and 4 is newer than the three-version list.
    static QString fileAtVersion(const QTemporaryDir &dir, int raw)
    {
        const QString path = dir.filePath(QStringLiteral("file.db"));
        Database db(path, Database::Mode::Create);
        db.execute(QStringLiteral("CREATE TABLE T (a INTEGER); INSERT INTO T VALUES (1)"));
        if (raw >= 2)
            db.execute(QStringLiteral("CREATE TABLE Added (x INTEGER)"));
        db.execute(QStringLiteral("PRAGMA user_version = %1").arg(raw));
        return path;
    }

private slots:
    // Rows 0 and 1 run steps 2 and 3, and row 2 runs only step 3, so a = 1 * 10 = 10 in each; row
    // 3 runs nothing, and row 4 is refused with a still 1 and the version still 4.
    void upgradeByRecordedVersion_data()
    {
        QTest::addColumn<int>("recorded");      // raw user_version; 0 is a file from before versions
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("a");
        QTest::newRow("none recorded: the first, two steps") << 0 << "upgraded" << 3 << 10;
        QTest::newRow("older by two") << 1 << "upgraded" << 3 << 10;
        QTest::newRow("older by one: only the last step") << 2 << "upgraded" << 3 << 10;
        QTest::newRow("same") << 3 << "same" << 3 << 1;
        QTest::newRow("newer") << 4 << "refused" << 4 << 1;
    }

    void upgradeByRecordedVersion()
    {
        QFETCH(int, recorded);
        QFETCH(QString, outcome);
        QFETCH(int, after);
        QFETCH(int, a);
        QTemporaryDir dir;
        const QString path = fileAtVersion(dir, recorded);
        const QByteArray before = readAll(path);
        // A file with nothing recorded counts as SchemaVersion::First, so its backup is named from
        // First and not from 0.
        const int found = recorded == 0 ? SchemaVersion::First : recorded;
        const QString backup = SchemaVersion::backupPath(path, found);
        {
            Database db(path);
            try {
                // The callback is asked whether the tables are ours once the steps have run;
                // returning true accepts every file here.
                const SchemaVersion::Outcome result = threeVersions().bringUpToDate(db, [](Database &) { return true; });
                QCOMPARE(result == SchemaVersion::Outcome::Upgraded ? "upgraded" : result == SchemaVersion::Outcome::Same ? "same" : "recorded",
                         outcome);
            } catch (const StartupError &error) {
                QCOMPARE(QStringLiteral("refused"), outcome);
                QVERIFY2(error.text().contains(QStringLiteral("نسخه جديدتري")), qPrintable(error.text()));
                QVERIFY(error.text().contains(path));
            }
            // Checked on every row, so a refused file must still report its own newer number, 4.
            QCOMPARE(SchemaVersion::recorded(db), after);
            QCOMPARE(single(db, QStringLiteral("SELECT a FROM T")), a);
            // Every row but the refused one must have the table that step 2 adds.
            QVERIFY(db.tableExists(QStringLiteral("Added")) || outcome == QStringLiteral("refused"));
        }
        // the copy taken before anything is rewritten holds the file as it was
        QCOMPARE(QFileInfo::exists(backup), outcome == QStringLiteral("upgraded"));
        // The backup keeps the raw number as it was, 0 for the first row, and a = 1, the state
        // before any step ran.
        if (outcome == QStringLiteral("upgraded")) {
            QCOMPARE(rawVersion(backup), recorded);
            Database copy(backup, Database::Mode::ReadOnly);
            QCOMPARE(single(copy, QStringLiteral("SELECT a FROM T")), 1);
        } else {
            // For the same and refused rows the file is byte-identical, so merely opening it at
            // its own version writes nothing.
            QCOMPARE(readAll(path), before);
        }
    }

    // A step that fails, or tables that are not ours once the steps ran, leave the file as it
    // was: no step half-done, the old version number.
    void unfinishedUpgradeWritesNothing_data()
    {
        QTest::addColumn<bool>("stepFails");
        QTest::addColumn<int>("recorded");
        // Step 3 throws after its update has run.
        QTest::newRow("last step fails") << true << 1;
        // These two rows run every step and then reject the tables through the callback.
        QTest::newRow("not ours after the steps") << false << 1;
        QTest::newRow("not ours, no version recorded") << false << 0;
    }

    void unfinishedUpgradeWritesNothing()
    {
        QFETCH(bool, stepFails);
        QFETCH(int, recorded);
        QTemporaryDir dir;
        const QString path = fileAtVersion(dir, recorded);
        const QByteArray before = readAll(path);
        {
            Database db(path);
            const SchemaVersion versions = threeVersions(stepFails);
            if (stepFails)
                QVERIFY_THROWS_EXCEPTION(StorageError, versions.bringUpToDate(db, [](Database &) { return true; }));
            else
                QVERIFY(versions.bringUpToDate(db, [](Database &) { return false; }) == SchemaVersion::Outcome::NotOurs);
            // No transaction may stay open after either the exception or NotOurs.
            QVERIFY(!db.inTransaction());
        }
        // The Database has been destroyed by now, so anything it had pending would already be in
        // the file.
        QCOMPARE(readAll(path), before);
    }

    // An empty file is an empty database to SQLite: opening it as ours writes nothing into it.
    void emptyFileStaysEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.db"));
        // Creates a zero-byte file; the temporary QFile closes it at the end of the statement.
        QFile(path).open(QIODevice::WriteOnly);
        Database db(path);
        // A file with no tables is rejected by the callback and must get no version written.
        QVERIFY(SchemaVersion::base().bringUpToDate(db, [](Database &) { return false; }) == SchemaVersion::Outcome::NotOurs);
        // Closed before measuring, so the size reflects everything SQLite wrote.
        db.close();
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // The program's own files: a folder from before versions keeps opening, a newer one is refused.
    void programOpensDataFolderByVersion_data()
    {
        QTest::addColumn<bool>("monthList");   // else the base database
        QTest::addColumn<int>("recorded");
        QTest::addColumn<bool>("opens");
        QTest::newRow("base, none recorded") << false << 0 << true;
        // Taken from the program's own version lists, so the rows follow them when a version is
        // added.
        QTest::newRow("base, same") << false << SchemaVersion::base().current() << true;
        QTest::newRow("base, newer") << false << SchemaVersion::base().current() + 1 << false;
        QTest::newRow("month list, none recorded") << true << 0 << true;
        QTest::newRow("month list, newer") << true << SchemaVersion::monthFile().current() + 1 << false;
    }

    void programOpensDataFolderByVersion()
    {
        QFETCH(bool, monthList);
        QFETCH(int, recorded);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QString path;
        {
            WorkingState state;
            Session first(state, dir.path());
            QVERIFY2(first.run(), qPrintable(first.errorText()));
            path = monthList ? first.paths().monthListDatabase() : first.paths().baseDatabase();
            // A known row, used to check that the data survives reopening.
            first.dataLink().base().execute(QStringLiteral("INSERT INTO Job (AutoCode, HandyCode, Name) VALUES (1, 7, 'x')"));
            first.shutDown();
        }
        const int current = monthList ? SchemaVersion::monthFile().current() : SchemaVersion::base().current();
        QCOMPARE(rawVersion(path), current); // a new folder records its versions
        // Planted only after the first session has shut down, so that session cannot overwrite it.
        writeRawVersion(path, recorded);
        const QByteArray before = readAll(path);

        WorkingState state;
        Session second(state, dir.path());
        // run returns false on a refusal and leaves the message in errorText.
        QCOMPARE(second.run(), opens);
        if (opens) {
            QCOMPARE(second.dataLink().rowCount(QStringLiteral("Job")), 1);
            second.shutDown();
            // After shutdown, a file that had 0 recorded carries the current number.
            QCOMPARE(rawVersion(path), current);
        } else {
            QVERIFY2(second.errorText().contains(QStringLiteral("نسخه جديدتري")), qPrintable(second.errorText()));
            QCOMPARE(readAll(path), before);
        }
    }

    // Month files are checked wherever a list is opened, for writing or for reading, as the
    // base is: a newer one is refused untouched, one from before versions keeps opening.
    void monthFilesAreCheckedWhenOpened_data()
    {
        QTest::addColumn<int>("recorded");
        QTest::addColumn<bool>("forWriting");
        QTest::addColumn<bool>("monthShaped");
        QTest::addColumn<int>("after");    // raw version after opening; -1: refused
        const int current = SchemaVersion::monthFile().current();
        // Opening for writing records the current version in a file that had none.
        QTest::newRow("none recorded, for writing: recorded") << 0 << true << true << current;
        // Opening read-only records nothing, so the number stays 0.
        QTest::newRow("none recorded, for reading: nothing written") << 0 << false << true << 0;
        QTest::newRow("same, for writing") << current << true << true << current;
        QTest::newRow("same, for reading") << current << false << true << current;
        QTest::newRow("newer, for writing") << current + 1 << true << true << -1;
        QTest::newRow("newer, for reading") << current + 1 << false << true << -1;
        QTest::newRow("much newer") << current + 40 << true << true << -1;
        // A file without the month tables, with nothing recorded, opens and keeps 0.
        QTest::newRow("another shape, none recorded: opens as always") << 0 << true << false << 0;
    }

    void monthFilesAreCheckedWhenOpened()
    {
        QFETCH(int, recorded);
        QFETCH(bool, forWriting);
        QFETCH(bool, monthShaped);
        QFETCH(int, after);
        QTemporaryDir dir;
        // Named like a month file, so it is opened as one.
        const QString path = dir.filePath(QStringLiteral("1403_1.MDB"));
        if (monthShaped) {
            WorkingState state;
            Session folder(state, dir.path());
            QVERIFY2(folder.run(), qPrintable(folder.errorText()));
            // The month list database gives a file with the month tables.
            QVERIFY(QFile::copy(folder.paths().monthListDatabase(), path));
            folder.shutDown();
        } else {
            // Gives a file with only table T, renamed into the month file's name.
            fileAtVersion(dir, 0);
            QVERIFY(QFile::rename(dir.filePath(QStringLiteral("file.db")), path));
        }
        writeRawVersion(path, recorded);
        const QByteArray before = readAll(path);
        try {
            // A newer file makes openFile throw StorageError in both modes.
            Database db = MonthFile::openFile(path, forWriting ? Database::Mode::ReadWrite : Database::Mode::ReadOnly);
            QVERIFY2(after >= 0, "a newer month file was opened");
            Statement read = db.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
            QVERIFY(read.step());
        } catch (const StorageError &error) {
            QVERIFY2(after < 0, qPrintable(error.message()));
            QVERIFY2(error.message().contains(QStringLiteral("نسخه جديدتري")), qPrintable(error.message()));
            QVERIFY(error.message().contains(path));
        }
        // Refused rows keep the planted number; the others must show the number their row expects.
        QCOMPARE(rawVersion(path), after < 0 ? recorded : after);
        // Bytes are compared only where the number did not change, because recording a version
        // rewrites the file.
        if (after < 0 || after == recorded)
            QCOMPARE(readAll(path), before);
        // nothing was upgraded, so nothing was copied aside
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.before-upgrade-from-*")}).isEmpty());
    }

    // A base database of the first version gets the record of loan postings when it is opened;
    // the file as it was is kept beside it.
    void firstVersionBaseIsBroughtUpToDate()
    {
        QTemporaryDir dir;
        QString path;
        {
            WorkingState state;
            Session first(state, dir.path());
            QVERIFY2(first.run(), qPrintable(first.errorText()));
            path = first.paths().baseDatabase();
            // This row must be in the backup and in the upgraded file alike.
            first.dataLink().base().execute(QStringLiteral("INSERT INTO Job (AutoCode, HandyCode, Name) VALUES (1, 7, 'x')"));
            first.shutDown();
        }
        {
            Database db(path);
            // Dropping the loan-posting table and marking First makes a current base look like a
            // first-version one.
            db.execute(QStringLiteral("DROP TABLE VamPosting"));
        }
        // Written after the Database above has closed, so the two do not hold the file at once.
        writeRawVersion(path, SchemaVersion::First);

        WorkingState state;
        Session second(state, dir.path());
        QVERIFY2(second.run(), qPrintable(second.errorText()));
        QVERIFY(second.dataLink().base().tableExists(QStringLiteral("VamPosting")));
        QCOMPARE(second.dataLink().rowCount(QStringLiteral("Job")), 1);
        second.shutDown();
        // After shutdown the base carries the base list's current version.
        QCOMPARE(rawVersion(path), SchemaVersion::base().current());
        // The copy set aside is found by the path built from First, the version the file had.
        Database kept(SchemaVersion::backupPath(path, SchemaVersion::First), Database::Mode::ReadOnly);
        QVERIFY(!kept.tableExists(QStringLiteral("VamPosting")));
        QCOMPARE(single(kept, QStringLiteral("SELECT COUNT(*) FROM Job")), 1);
    }
};

DOLVIRA_TEST_CLASS(SchemaVersionTest)

#include "SchemaVersionTest.moc"
