#pragma once

#include "common/Progress.h"
#include "storage/ConnectionEngine.h"
#include "storage/Statement.h"

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

// One open database: a file through SQLite, or a PostgreSQL database when opened with a libpq
// connection string (postgresql://…, postgres://…, service=… or other keywords). Every statement
// is prepared and bound; clerk input never becomes SQL text.
class Database
{
public:
    enum class Mode { ReadWrite, ReadOnly, Create };

    Database() = default;
    // A path opens SQLite; a connection string opens PostgreSQL (Create then only connects:
    // the server's database must exist).
    Database(const QString &target, Mode mode = Mode::ReadWrite);
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return m_engine != nullptr; }
    EngineKind engine() const { return connection().kind(); }
    // The file path; on a server, where it goes (host, port, database, user; never a password).
    const QString &path() const { return m_path; }
    void close();

    // Runs one or more statements without parameters (schema, pragmas, transactions).
    void execute(const QString &sql);
    Statement prepare(const QString &sql);
    // Opens a transaction (Transaction and ReadTransaction call it): on SQLite a write one
    // takes the file's write lock at once (BEGIN IMMEDIATE).
    void begin(bool forWriting);

    // Makes another file's tables visible as alias.table in this connection (SQLite only).
    void attach(const QString &path, const QString &alias);
    void detach(const QString &alias);

    // SQLite only; on PostgreSQL an INSERT … RETURNING gives the new key.
    int64_t lastInsertRowId() const;
    int changes() const;
    bool inTransaction() const;
    bool tableExists(const QString &table, const QString &schema = QStringLiteral("main"));
    // Field names of a table in their stored order.
    QStringList fieldNames(const QString &table, const QString &schema = QStringLiteral("main"));
    // The expression in Persian alphabetical order (ORDER BY …), the one comparison of every
    // sorted list: `expression COLLATE PERSIAN` on SQLite, ICU's `fa` after the fold on PostgreSQL.
    QString persianOrder(const QString &expression) const { return connection().persianOrder(expression); }
    // Copies the whole database to a file through the online backup interface (SQLite only).
    void backupTo(const QString &targetPath);
    // Copies the whole database into another open one, some pages at a time, calling
    // progress(pages copied, pages in all) between the steps. A write through this
    // connection between steps is carried into the copy; one through another connection
    // starts the copy again, so the result is always one consistent state. SQLite only.
    void copyInto(Database &target, const Progress &progress = {});

    // The SQLite connection; refused on another engine.
    sqlite3 *handle() const { return connection().sqliteHandle(); }

private:
    ConnectionEngine &connection() const;

    std::unique_ptr<ConnectionEngine> m_engine;
    QString m_path;
};

// Wraps an identifier in double quotes for SQL text (table and field names only).
QString quoteIdentifier(const QString &name);
