#include "storage/Database.h"

#include "storage/AtomicFile.h"
#include "storage/PersianCollation.h"
#include "storage/StorageError.h"

#include <sqlite3.h>

QString quoteIdentifier(const QString &name)
{
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

Database::Database(const QString &path, Mode mode)
    : m_path(path)
{
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw StorageError(QStringLiteral("cannot open %1: %2").arg(path, message), rc);
    }
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, 2000);
    if (!PersianCollation::registerOn(m_db)) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        close();
        throw StorageError(QStringLiteral("cannot open %1: %2").arg(path, message));
    }
    // The default rollback journal stays: attached files then commit together, atomically.
}

Database::~Database()
{
    close();
}

Database::Database(Database &&other) noexcept
    : m_db(other.m_db), m_path(std::move(other.m_path))
{
    other.m_db = nullptr;
}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        close();
        m_db = other.m_db;
        m_path = std::move(other.m_path);
        other.m_db = nullptr;
    }
    return *this;
}

void Database::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::execute(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        throw StorageError(QStringLiteral("%1 [%2]").arg(message, sql.left(200)), rc);
    }
}

Statement Database::prepare(const QString &sql)
{
    return Statement(m_db, sql);
}

void Database::attach(const QString &path, const QString &alias)
{
    prepare(QStringLiteral("ATTACH DATABASE ?1 AS ") + quoteIdentifier(alias)).bind(1, path).run();
}

void Database::detach(const QString &alias)
{
    execute(QStringLiteral("DETACH DATABASE ") + quoteIdentifier(alias));
}

int64_t Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }
int Database::changes() const { return sqlite3_changes(m_db); }
bool Database::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

bool Database::tableExists(const QString &table, const QString &schema)
{
    Statement query = prepare(QStringLiteral("SELECT 1 FROM ") + quoteIdentifier(schema)
                              + QStringLiteral(".sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
    query.bind(1, table);
    return query.step();
}

QStringList Database::fieldNames(const QString &table, const QString &schema)
{
    Statement query = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid"));
    query.bind(1, table).bind(2, schema);
    QStringList names;
    while (query.step())
        names << query.text(0);
    return names;
}

void Database::backupTo(const QString &targetPath)
{
    // Written beside the target and renamed over it, so a failed backup never leaves half a file there.
    QString error;
    const bool replaced = AtomicFile::replace(targetPath, [this](const QString &path) {
        Database target(path, Mode::ReadWrite);
        copyInto(target);
    }, &error);
    if (!replaced)
        throw StorageError(QStringLiteral("backup failed: %1").arg(error));
}

void Database::copyInto(Database &target, const Progress &progress)
{
    sqlite3_backup *backup = sqlite3_backup_init(target.m_db, "main", m_db, "main");
    if (!backup)
        throw StorageError(QStringLiteral("backup failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(target.m_db))),
                           sqlite3_errcode(target.m_db));
    int rc = SQLITE_OK;
    int waits = 0; // a source locked by another program for some seconds ends the copy
    while (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++waits < 250)) {
        rc = sqlite3_backup_step(backup, 256);
        if (progress && (rc == SQLITE_OK || rc == SQLITE_DONE)) {
            const int total = sqlite3_backup_pagecount(backup);
            progress(total - sqlite3_backup_remaining(backup), total);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            sqlite3_sleep(20);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw StorageError(QStringLiteral("backup failed: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))), rc);
}
