/*
 * Implements the engine over a raw sqlite3 handle. The constructor opens the handle, sets it up
 * and registers the collation. The other methods run SQL directly or through SqliteStatement on
 * the same handle. Every failure becomes a StorageError, carrying SQLite's result code where one
 * exists.
 */
#include "storage/SqliteConnection.h"

#include "storage/Database.h"
#include "storage/PersianCollation.h"
#include "storage/SqliteStatement.h"
#include "storage/StorageError.h"

#include <sqlite3.h>

SqliteConnection::SqliteConnection(const QString &path, int flags)
    : m_path(path)
{
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 may return a handle even when it fails, and that handle must still be
        // closed. A null handle means memory ran out.
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw StorageError(QStringLiteral("cannot open %1: %2").arg(path, message), rc);
    }
    // Extended result codes are turned off, so the codes put in StorageError are the primary ones.
    sqlite3_extended_result_codes(m_db, 0);
    // A locked file is retried for up to 2000 milliseconds before SQLITE_BUSY is returned.
    sqlite3_busy_timeout(m_db, 2000);
    if (!PersianCollation::registerOn(m_db)) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw StorageError(QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    // The default rollback journal stays: attached files then commit together, atomically.
}

SqliteConnection::~SqliteConnection()
{
    // statements still open keep the connection until they are finalized
    sqlite3_close_v2(m_db);
}

void SqliteConnection::execute(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // sqlite3_exec's own message is preferred, then freed. The SQL quoted in the error is cut
        // to 200 characters.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw StorageError(QStringLiteral("%1 [%2]").arg(message, sql.left(200)), rc);
    }
}

std::unique_ptr<StatementEngine> SqliteConnection::prepare(const QString &sql)
{
    return std::make_unique<SqliteStatement>(m_db, sql);
}

void SqliteConnection::begin(bool forWriting)
{
    // IMMEDIATE takes the write lock at once, so a writer learns that a file is busy at begin
    // rather than at its first write.
    execute(forWriting ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN DEFERRED"));
}

void SqliteConnection::attach(const QString &path, const QString &alias)
{
    // The path is bound as a parameter. The alias cannot be a parameter, so it is quoted instead.
    SqliteStatement attach(m_db, QStringLiteral("ATTACH DATABASE ?1 AS ") + quoteIdentifier(alias));
    attach.bindText(1, path);
    attach.step();
}

void SqliteConnection::detach(const QString &alias)
{
    execute(QStringLiteral("DETACH DATABASE ") + quoteIdentifier(alias));
}

int64_t SqliteConnection::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }
int SqliteConnection::changes() const { return sqlite3_changes(m_db); }
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

bool SqliteConnection::tableExists(const QString &table, const QString &schema)
{
    SqliteStatement query(m_db, QStringLiteral("SELECT 1 FROM ") + quoteIdentifier(schema)
                                    + QStringLiteral(".sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
    query.bindText(1, table);
    return query.step();
}

QStringList SqliteConnection::fieldNames(const QString &table, const QString &schema)
{
    // Both names are bound; a table that does not exist yields an empty list.
    SqliteStatement query(m_db, QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid"));
    query.bindText(1, table);
    query.bindText(2, schema);
    QStringList names;
    while (query.step())
        names << query.text(0);
    return names;
}

QString SqliteConnection::persianOrder(const QString &expression) const
{
    return expression + QStringLiteral(" COLLATE ") + QLatin1String(PersianCollation::Name);
}
