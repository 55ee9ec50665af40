/*
 * Database picks an engine from the target text: PostgreSQL for a libpq connection string, SQLite
 * for anything else. It forwards each call through connection(), which throws StorageError once
 * there is no engine (default-constructed, closed or moved from). backupTo and copyInto need
 * SQLite handles on both sides. copyInto drives SQLite's online backup step by step, and backupTo
 * runs it inside AtomicFile::replace.
 */
#include "storage/Database.h"

#include "storage/AtomicFile.h"
#include "storage/ConnectionString.h"
#include "storage/PgConnection.h"
#include "storage/SqliteConnection.h"
#include "storage/StorageError.h"

#include <sqlite3.h>

QString quoteIdentifier(const QString &name)
{
    QString escaped = name;
    // Doubling embedded quotes keeps the text one identifier: a"b becomes "a""b".
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

namespace {

std::unique_ptr<ConnectionEngine> openEngine(const QString &target, Database::Mode mode)
{
    // Only ReadOnly reaches PgConnection; Create and ReadWrite connect the same way.
    if (ConnectionString::isServer(target))
        return std::make_unique<PgConnection>(target, mode == Database::Mode::ReadOnly);
    // With NOMUTEX SQLite takes no per-connection lock, so one connection must not be used by two
    // threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Database::Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Database::Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    // Only Create may make a missing file; ReadWrite on a missing path fails in SQLite.
    case Database::Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    return std::make_unique<SqliteConnection>(target, flags);
}

} // namespace

Database::Database(const QString &target, Mode mode)
    : m_engine(openEngine(target, mode))
{
    // describe() gives the text that path() returns, so a server target shows no password.
    m_path = m_engine->describe();
}

Database::~Database() = default;
Database::Database(Database &&other) noexcept = default;

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        // The engine this object held is destroyed by the assignment, closing its connection.
        m_engine = std::move(other.m_engine);
        m_path = std::move(other.m_path);
    }
    return *this;
}

ConnectionEngine &Database::connection() const
{
    if (!m_engine)
        throw StorageError(QStringLiteral("the database is not open"));
    return *m_engine;
}

void Database::close()
{
    // m_path is kept; later calls throw through connection().
    m_engine.reset();
}

void Database::execute(const QString &sql) { connection().execute(sql); }
Statement Database::prepare(const QString &sql) { return Statement(connection().prepare(sql)); }
void Database::begin(bool forWriting) { connection().begin(forWriting); }
void Database::attach(const QString &path, const QString &alias) { connection().attach(path, alias); }
void Database::detach(const QString &alias) { connection().detach(alias); }
int64_t Database::lastInsertRowId() const { return connection().lastInsertRowId(); }
int Database::changes() const { return connection().changes(); }
bool Database::inTransaction() const { return connection().inTransaction(); }

bool Database::tableExists(const QString &table, const QString &schema)
{
    return connection().tableExists(table, schema);
}

QStringList Database::fieldNames(const QString &table, const QString &schema)
{
    return connection().fieldNames(table, schema);
}

void Database::backupTo(const QString &targetPath)
{
    // handle() throws on a non-SQLite engine before AtomicFile has created anything.
    handle(); // refused before anything is written on an engine without it
    // Written beside the target and renamed over it, so a failed backup never leaves half a file there.
    QString error;
    const bool replaced = AtomicFile::replace(targetPath, [this](const QString &path) {
        // The target connection closes when the lambda returns, before AtomicFile puts the file in
        // place.
        Database target(path, Mode::ReadWrite);
        copyInto(target);
    }, &error);
    if (!replaced)
        throw StorageError(QStringLiteral("backup failed: %1").arg(error));
}

void Database::copyInto(Database &target, const Progress &progress)
{
    sqlite3 *source = handle();
    sqlite3 *into = target.handle();
    // Copies the source's main database into the target's main; attached databases are not copied.
    sqlite3_backup *backup = sqlite3_backup_init(into, "main", source, "main");
    if (!backup)
        throw StorageError(QStringLiteral("backup failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(into))),
                           sqlite3_errcode(into));
    int rc = SQLITE_OK;
    int waits = 0; // a source locked by another program for some seconds ends the copy
    // A busy or locked step is retried after 20 ms. The counter is never reset, so the copy ends
    // after the 250th such result across the whole copy, about 5 seconds of waiting.
    while (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++waits < 250)) {
        // 256 pages per step.
        rc = sqlite3_backup_step(backup, 256);
        if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE)) {
            // The page count is read after every step because the source can grow or shrink while
            // it is copied.
            const int total = sqlite3_backup_pagecount(backup);
            progress(total - sqlite3_backup_remaining(backup), total);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(20);
    }
    // Finishing always runs, also after a failed step; the last step's result alone decides the
    // outcome.
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw StorageError(QStringLiteral("backup failed: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))), rc);
}
