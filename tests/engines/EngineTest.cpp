/*
 * Runs storage-layer cases against both SQLite and PostgreSQL through the same Database, Statement
 * and Transaction interface, with identical SQL. open gives each case a fresh store: a new file in
 * a temporary folder for SQLite, or a new schema named caseN inside one database created once per
 * test object on the shared PgServer, reached through search_path. OPEN_DATABASE fetches the
 * engine column filled by bothEngines and fails the case with open's message when no store could
 * be made. The cases cover binding and reading each value type, placeholder parsing, rollback
 * after a refusal, interleaved statements, streaming, Persian ordering, schema lookups and what
 * the server side refuses.
 */
#include "common/PersianOrder.h"
#include "storage/Database.h"
#include "storage/FoldedText.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"
#include "support/PgServer.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

namespace {

// Row names of the engine column; open compares against them to choose the engine.
const QString Sqlite = QStringLiteral("sqlite");
const QString Postgres = QStringLiteral("postgresql");

// The resident memory of this process in KiB, as the kernel counts it now.
qint64 residentKiB()
{
    // Reads the VmRSS line of the Linux proc file: a line such as "VmRSS:   123456 kB" gives
    // 123456. A missing file or line gives -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Steps the statement to its end and collects the first column of each row as text; the statement
// is left exhausted and needs reset before it is used again.
QStringList column(Statement &query)
{
    QStringList values;
    while (query.step())
        values << query.text(0);
    return values;
}

// The first column of the first row as an integer, or -1 when there is no row, so a missing row
// shows up as a mismatch.
int64_t single(Database &db, const QString &sql)
{
    Statement query = db.prepare(sql);
    return query.step() ? query.int64(0) : -1;
}

} // namespace

// Each case runs on SQLite and on PostgreSQL with the same SQL text.
class EngineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;
    QString m_server; // this class's database on the shared server
    // Counts opened stores so each gets its own name, case1, case2 and so on, used both as the
    // SQLite file name and as the PostgreSQL schema name.
    int m_opened = 0;

    // A fresh database: a new file, or a new schema of the class's server database.
    QString open(const QString &engine, Database &db)
    {
        // Each call takes the next number, so stores of one test object never share a name, even
        // across the two engines.
        const QString name = QStringLiteral("case%1").arg(++m_opened);
        try {
            if (engine == Sqlite) {
                db = Database(m_files.filePath(name + QStringLiteral(".db")), Database::Mode::Create);
                return {};
            }
            // Failures are returned as text instead of thrown, so a missing server fails the case
            // with the server's own reason.
            PgServer &server = PgServer::shared();
            if (!server.ok())
                return server.error();
            // The server database is made on first use and reused by later cases; an empty name
            // after the attempt means creation failed.
            if (m_server.isEmpty())
                m_server = server.createDatabase(QStringLiteral("enginetest"));
            if (m_server.isEmpty())
                return server.error();
            // The schema is created on a short-lived connection; the case's own connection then
            // sets search_path through options, so unqualified table names land in the new schema
            // while public stays visible.
            Database(m_server).execute(QStringLiteral("CREATE SCHEMA ") + name);
            db = Database(m_server + QStringLiteral(" options='-c search_path=%1,public'").arg(name));
            return {};
        } catch (const StorageError &error) {
            return error.message();
        }
    }

    // Adds the engine column and one row per engine, so each data-driven case runs once on each.
    static void bothEngines()
    {
        QTest::addColumn<QString>("engine");
        QTest::newRow("sqlite") << Sqlite;
        QTest::newRow("postgresql") << Postgres;
    }

// Declares engine and db in the calling test; QVERIFY2 returns from that test when open gave a
// non-empty reason.
#define OPEN_DATABASE(db)                                        \
    QFETCH(QString, engine);                                     \
    Database db;                                                 \
    {                                                            \
        const QString why = open(engine, db);                    \
        QVERIFY2(why.isEmpty(), qPrintable(why));                \
    }

private slots:
    void bindsAndReadsEveryType_data() { bothEngines(); }
    void bindsAndReadsEveryType()
    {
        OPEN_DATABASE(db);
        db.execute(QStringLiteral("CREATE TABLE Kinds (Id BIGINT NOT NULL, Amount BIGINT, Rate DOUBLE PRECISION, Name TEXT)"));
        struct Row {
            int64_t id;
            QVariant amount, rate, name;
        };
        // The rows cover the 64-bit extremes, very small and very large doubles, quotes and a ?1
        // inside the text, an empty string, and one row that is NULL in every column but Id.
        const std::vector<Row> rows = {
            {1, qint64(1234567890123), 0.1, QStringLiteral("کاظمی‌ها ي ك")},
            {2, std::numeric_limits<qint64>::max(), 1e300, QStringLiteral("a'b\"c ?1 😀")},
            {3, std::numeric_limits<qint64>::min(), -2.5e-300, QStringLiteral("")},
            {4, QVariant(), QVariant(), QVariant()},
            {5, qint64(-9999999999999), 3.141592653589793, QStringLiteral("ۀ آ ء ئ ؤ")},
        };
        Statement insert = db.prepare(QStringLiteral("INSERT INTO Kinds (Id, Amount, Rate, Name) VALUES (?1, ?2, ?3, ?4)"));
        for (const Row &row : rows) {
            // bind returns the statement, so the calls chain; the one prepared statement is
            // rebound and run for each row.
            insert.bind(1, row.id).bind(2, row.amount).bind(3, row.rate).bind(4, row.name);
            insert.run();
        }

        Statement read = db.prepare(QStringLiteral("SELECT Id, Amount, Rate, Name FROM Kinds ORDER BY Id"));
        for (const Row &row : rows) {
            QVERIFY(read.step());
            QCOMPARE(read.int64(0), row.id);
            QCOMPARE(read.isNull(1), row.amount.isNull());
            QCOMPARE(read.isNull(3), row.name.isNull());
            // Row 4 is the only NULL row: value() gives a null QVariant in each column, and int64
            // on a NULL gives 0.
            if (row.amount.isNull()) {
                QVERIFY(read.value(1).isNull() && read.value(2).isNull() && read.value(3).isNull());
                QCOMPARE(read.int64(1), int64_t(0));
                continue;
            }
            QCOMPARE(read.int64(1), row.amount.toLongLong());
            // The same column read through amount() must keep every digit in its ticks.
            QCOMPARE(read.amount(1).ticks(), row.amount.toLongLong());
            QCOMPARE(read.real(2), row.rate.toDouble());
            QCOMPARE(read.text(3), row.name.toString());
            // value() must report LongLong for the BIGINT column and Double for the real one on
            // both engines.
            QCOMPARE(read.value(1).typeId(), int(QMetaType::LongLong));
            QCOMPARE(read.value(1).toLongLong(), row.amount.toLongLong());
            QCOMPARE(read.value(2).typeId(), int(QMetaType::Double));
            QCOMPARE(read.value(3).toString(), row.name.toString());
        }
        QVERIFY(!read.step());

        // a sum of 13-digit amounts stays exact (PostgreSQL sums bigint as numeric)
        QCOMPARE(single(db, QStringLiteral("SELECT SUM(Amount) FROM Kinds WHERE Id IN (1, 5)")), int64_t(1234567890123 - 9999999999999));
        Statement update = db.prepare(QStringLiteral("UPDATE Kinds SET Rate = ?1 WHERE Id <= ?2"));
        update.bind(1, 2.0).bind(2, 2).run();
        // Rows 1 and 2 have Id <= 2, so changes() reports 2.
        QCOMPARE(db.changes(), 2);
        // Rate = 2 compares the stored double with an integer literal, and both engines must match
        // the 2.0 just written.
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM Kinds WHERE Rate = 2")), int64_t(2));
    }

    // ?1 may stand twice; a ? inside a text or a quoted name is no placeholder.
    void placeholdersOutsideQuotesOnly_data() { bothEngines(); }
    void placeholdersOutsideQuotesOnly()
    {
        OPEN_DATABASE(db);
        db.execute(QStringLiteral("CREATE TABLE Notes (Id BIGINT, Copy BIGINT, Body TEXT, \"odd?1\" TEXT)"));
        Statement insert = db.prepare(
            QStringLiteral("INSERT INTO Notes (Id, Copy, Body, \"odd?1\") VALUES (?1, ?1, 'is ?1 here? ''?2'' -- ?3', ?2) /* ?4 */"));
        // The ?1 used twice counts once; the ? after here, ?2 inside the doubled quotes, ?3 after
        // -- inside the text, ?1 in the quoted column name and ?4 in the block comment are all
        // text, so the count is 2.
        QCOMPARE(insert.parameterCount(), 2);
        // The bound text "?2" must be stored as it is, not read as another placeholder.
        insert.bind(1, int64_t(7)).bind(2, QStringLiteral("?2")).run();

        // ?2 stands before ?1 here: parameters are numbered by their digits, not by where they
        // appear.
        Statement query = db.prepare(QStringLiteral("SELECT Id, Copy, Body, \"odd?1\" FROM Notes WHERE Id = ?2 OR Body = ?1"));
        QCOMPARE(query.parameterCount(), 2);
        query.bind(1, QStringLiteral("nothing")).bind(2, int64_t(7));
        QVERIFY(query.step());
        QCOMPARE(query.int64(0), int64_t(7));
        QCOMPARE(query.int64(1), int64_t(7));
        // The doubled quote comes back as one, and the -- inside the literal stays part of the
        // text.
        QCOMPARE(query.text(2), QStringLiteral("is ?1 here? '?2' -- ?3"));
        QCOMPARE(query.text(3), QStringLiteral("?2"));
        QVERIFY(!query.step());

        // the same statement again with other values, as the stores reuse theirs
        query.reset();
        // Now the Body test matches while Id = 0 does not, so the row is found through the text
        // parameter alone.
        query.bind(1, QStringLiteral("is ?1 here? '?2' -- ?3")).bind(2, int64_t(0));
        QVERIFY(query.step());
        QCOMPARE(query.int64(0), int64_t(7));
    }

    // A statement the database refuses inside a transaction leaves nothing of the transaction.
    void refusedStatementRollsTheTransactionBack_data() { bothEngines(); }
    void refusedStatementRollsTheTransactionBack()
    {
        OPEN_DATABASE(db);
        db.execute(QStringLiteral("CREATE TABLE Pay (Code BIGINT NOT NULL UNIQUE, Amount BIGINT NOT NULL)"));
        db.execute(QStringLiteral("INSERT INTO Pay (Code, Amount) VALUES (1, 100)"));
        QVERIFY(!db.inTransaction());
        // The update and the first insert succeed; the third insert repeats code 1, breaks UNIQUE
        // and throws before commit, and leaving the block uncommitted must undo all three, as the
        // checks after it show.
        try {
            Transaction transaction(db);
            QVERIFY(db.inTransaction());
            // 5000000000000 needs more than 32 bits, so the update also exercises the 64-bit
            // binding.
            db.prepare(QStringLiteral("UPDATE Pay SET Amount = ?1 WHERE Code = 1")).bind(1, int64_t(5000000000000)).run();
            db.prepare(QStringLiteral("INSERT INTO Pay (Code, Amount) VALUES (?1, ?2)")).bind(1, 2).bind(2, 200).run();
            db.prepare(QStringLiteral("INSERT INTO Pay (Code, Amount) VALUES (?1, ?2)")).bind(1, 1).bind(2, 300).run();
            transaction.commit();
            QFAIL("a second row of code 1 must be refused");
        } catch (const StorageError &error) {
            // the server's own words
            QVERIFY2(error.message().contains(QStringLiteral("unique"), Qt::CaseInsensitive), qPrintable(error.message()));
            // 23505 is PostgreSQL's SQLSTATE for a unique violation; SQLite has no such code, so
            // only the message is checked there.
            if (engine == Postgres)
                QCOMPARE(error.sqlState(), QStringLiteral("23505"));
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM Pay")), int64_t(1));
        QCOMPARE(single(db, QStringLiteral("SELECT Amount FROM Pay WHERE Code = 1")), int64_t(100));

        // and the connection goes on
        {
            // A new transaction on the same Database shows the refusal left the connection usable,
            // which matters on the server, where a failed transaction blocks every statement until
            // it ends.
            Transaction transaction(db);
            db.prepare(QStringLiteral("INSERT INTO Pay (Code, Amount) VALUES (?1, ?2)")).bind(1, 2).bind(2, 200).run();
            transaction.commit();
        }
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM Pay")), int64_t(2));
    }

    // Rows of one statement are read while another statement writes on the same connection.
    void readsWhileWriting_data() { bothEngines(); }
    void readsWhileWriting()
    {
        OPEN_DATABASE(db);
        // Two statements in one execute call: both engines must run a script of several
        // statements.
        db.execute(QStringLiteral("CREATE TABLE Src (Code BIGINT); CREATE TABLE Dst (Code BIGINT)"));
        {
            Transaction transaction(db);
            Statement insert = db.prepare(QStringLiteral("INSERT INTO Src (Code) VALUES (?1)"));
            for (int code = 1; code <= 50; ++code)
                insert.bind(1, code).run();
            transaction.commit();
        }
        // Both statements stay open on one connection inside one transaction; read keeps its place
        // while write inserts after each row.
        Transaction transaction(db);
        Statement read = db.prepare(QStringLiteral("SELECT Code FROM Src ORDER BY Code"));
        Statement write = db.prepare(QStringLiteral("INSERT INTO Dst (Code) VALUES (?1)"));
        int64_t expected = 1;
        while (read.step()) {
            QCOMPARE(read.int64(0), expected++);
            write.bind(1, read.int64(0) * 10).run();
            QCOMPARE(db.changes(), 1);
        }
        transaction.commit();
        // 50 rows were read, so expected ends one past them at 51.
        QCOMPARE(expected, int64_t(51));
        // Dst holds 10 times each code: 10 × (1 + … + 50) = 10 × 1275 = 12750.
        QCOMPARE(single(db, QStringLiteral("SELECT SUM(Code) FROM Dst")), int64_t(12750));
    }

    // 200,000 rows of 500 bytes (100 MB) pass through in bounded memory: never fetched whole.
    void bigResultIsStreamed_data() { bothEngines(); }
    void bigResultIsStreamed()
    {
        OPEN_DATABASE(db);
        const int rows = 200000;
        // A recursive query makes the rows on the engine side, so nothing that large is inserted
        // first; ?2 repeats the same 500-character text in every row.
        Statement query = db.prepare(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)"
                                                    " SELECT i, ?2 FROM n"));
        query.bind(1, rows).bind(2, QString(500, u'x'));
        // Memory is sampled every 5000 rows; the largest rise over this starting value must stay
        // under 40 MiB, well below the 100 MB the whole result would take.
        const qint64 before = residentKiB();
        qint64 highest = before;
        int64_t count = 0;
        int64_t sum = 0;
        while (query.step()) {
            ++count;
            sum += query.int64(0);
            if (count % 5000 == 0) {
                highest = std::max(highest, residentKiB());
                QCOMPARE(query.text(1).size(), 500);
            }
        }
        QCOMPARE(count, int64_t(rows));
        // 1 + … + 200000 = 200000 × 200001 / 2 = 20000100000, so each row was seen once.
        QCOMPARE(sum, int64_t(rows) * (rows + 1) / 2);
        QVERIFY2(highest - before < 40 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(highest - before)));
    }

    // Names sort as every list of the program sorts them, yeh and kaf of either keyboard as one
    // letter, letter case ignored.
    void persianNamesInTheProgramsOrder_data() { bothEngines(); }
    void persianNamesInTheProgramsOrder()
    {
        OPEN_DATABASE(db);
        const QStringList names = {
            QStringLiteral("يزدي"), QStringLiteral("Adams"), QStringLiteral("پارسا"), QStringLiteral("بهرامي"),
            QStringLiteral("گودرزي"), QStringLiteral("كاظمي"), QStringLiteral("ژاله"), QStringLiteral("زارع"),
            QStringLiteral("چمران"), QStringLiteral("جعفري"), QStringLiteral("کاظمیان"), QStringLiteral("یزدانی"),
            QStringLiteral("آرش"), QStringLiteral("احمدی"), QStringLiteral("اکبری"), QStringLiteral("علی‌اکبری"),
            QStringLiteral("علیزاده"), QStringLiteral("ئیلا"), QStringLiteral("مؤمنی"), QStringLiteral("۱۲ فروردین"),
            QStringLiteral("12 Farvardin"), QStringLiteral("zebra"), QStringLiteral("Émile"), QStringLiteral("هاشمی"),
            QStringLiteral("وکیلی"), QStringLiteral("شکوهی"), QStringLiteral("شكيبا"), QStringLiteral("حسین پور"),
            QStringLiteral("حسینی"), QStringLiteral("خسروی"), QStringLiteral("ثابت"), QStringLiteral("ذوالفقاری"),
            QStringLiteral("ضیائی"), QStringLiteral("ظهیری"), QStringLiteral("طاهری"), QStringLiteral("غفاری"),
            QStringLiteral("عباسی"), QStringLiteral("فرهادی"), QStringLiteral("قاسمی"), QStringLiteral("لطفی"),
            QStringLiteral("نوری"), QStringLiteral("مهدوی"), QStringLiteral("سعیدی"), QStringLiteral("صادقی"),
        };
        db.execute(QStringLiteral("CREATE TABLE People (Name TEXT)"));
        Statement insert = db.prepare(QStringLiteral("INSERT INTO People (Name) VALUES (?1)"));
        QStringList shuffled = names;
        // Rows go in in random order, so the order read back must come from the query, not from
        // insertion.
        std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
        for (const QString &name : shuffled)
            insert.bind(1, name).run();

        // persianOrder gives this engine's SQL expression to order by; the result must equal
        // PersianOrder::sorted, the program's in-memory order of the same names.
        Statement ordered = db.prepare(QStringLiteral("SELECT Name FROM People ORDER BY ") + db.persianOrder(QStringLiteral("Name")));
        QCOMPARE(column(ordered), PersianOrder::sorted(names));

        // the comparison itself: either keyboard's letters, any case, find the stored name
        Statement same = db.prepare(QStringLiteral("SELECT Name FROM People WHERE %1 = %2")
                                        .arg(db.persianOrder(QStringLiteral("Name")), db.persianOrder(QStringLiteral("?1"))));
        same.bind(1, QStringLiteral("کاظمی"));
        QCOMPARE(column(same), QStringList{QStringLiteral("كاظمي")});
        // reset lets the prepared statement be bound and stepped once more.
        same.reset();
        same.bind(1, QStringLiteral("ADAMS"));
        QCOMPARE(column(same), QStringList{QStringLiteral("Adams")});

        // and the search's fold function, of the same name on both engines
        FoldedText::registerOn(db);
        Statement folded = db.prepare(QStringLiteral("SELECT Name FROM People WHERE dolvira_fold(Name) = ?1"));
        folded.bind(1, FoldedText::fold(QStringLiteral("شکیبا")));
        QCOMPARE(column(folded), QStringList{QStringLiteral("شكيبا")});
    }

    void tablesAndFields_data() { bothEngines(); }
    void tablesAndFields()
    {
        OPEN_DATABASE(db);
        db.execute(QStringLiteral("CREATE TABLE staff (autocode BIGINT, handycode BIGINT, name TEXT)"));
        QVERIFY(db.tableExists(QStringLiteral("staff")));
        // Table lookup ignores letter case: STAFF and Staff both find the table created as staff.
        QVERIFY(db.tableExists(QStringLiteral("STAFF")));
        QVERIFY(!db.tableExists(QStringLiteral("job")));
        // fieldNames lists the columns in their declared order, as they were created.
        QCOMPARE(db.fieldNames(QStringLiteral("Staff")), (QStringList{QStringLiteral("autocode"), QStringLiteral("handycode"), QStringLiteral("name")}));
        // An unknown table gives an empty list rather than an error.
        QVERIFY(db.fieldNames(QStringLiteral("job")).isEmpty());
    }

    // On the server a refused statement fails the whole transaction: code that caught the
    // refusal and commits anyway must hear that nothing was saved.
    void commitAfterARefusalFailsOnTheServer()
    {
        // This case needs the server only, so it calls open directly instead of taking the engine
        // column.
        Database db;
        const QString why = open(Postgres, db);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        db.execute(QStringLiteral("CREATE TABLE Pay (Code BIGINT NOT NULL UNIQUE)"));
        Transaction transaction(db);
        db.execute(QStringLiteral("INSERT INTO Pay (Code) VALUES (1)"));
        // The duplicate throws, yet the Database still reports an open transaction.
        QVERIFY_THROWS_EXCEPTION(StorageError, db.execute(QStringLiteral("INSERT INTO Pay (Code) VALUES (1)")));
        QVERIFY(db.inTransaction());
        // commit then throws and ends the transaction, and the first insert is gone too, so COUNT
        // is 0.
        QVERIFY_THROWS_EXCEPTION(StorageError, transaction.commit());
        QVERIFY(!db.inTransaction());
        QCOMPARE(single(db, QStringLiteral("SELECT COUNT(*) FROM Pay")), int64_t(0));
    }

    // What only a database file can do is refused on the server, before anything is written.
    void serverRefusesWhatItCannotDoYet()
    {
        Database db;
        const QString why = open(Postgres, db);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(db.engine(), EngineKind::PostgreSQL);
        // The connection text kept by path() must carry no password.
        QVERIFY(!db.path().contains(QStringLiteral("password")));
        const QString target = m_files.filePath(QStringLiteral("copy.db"));
        // Each call is one that only a database file supports; each must throw StorageError saying
        // it is not on this engine yet.
        const std::vector<std::pair<const char *, std::function<void()>>> refused = {
            {"attach", [&] { db.attach(target, QStringLiteral("other")); }},
            {"detach", [&] { db.detach(QStringLiteral("other")); }},
            {"lastInsertRowId", [&] { db.lastInsertRowId(); }},
            {"backupTo", [&] { db.backupTo(target); }},
            {"handle", [&] { db.handle(); }},
        };
        for (const auto &[what, call] : refused) {
            try {
                call();
                QFAIL(what);
            } catch (const StorageError &error) {
                QVERIFY2(error.message().contains(QStringLiteral("not on this engine yet")), what);
            }
        }
        // Neither attach nor backupTo may have created the target file.
        QVERIFY(!QFile::exists(target));

        // Connecting to a database the server does not have throws from the constructor.
        QVERIFY_THROWS_EXCEPTION(StorageError, Database(PgServer::shared().connectionString(QStringLiteral("no_such_database"))));
    }
};

DOLVIRA_TEST_CLASS(EngineTest)

#include "EngineTest.moc"
