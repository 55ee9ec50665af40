#pragma once

#include "storage/StatementEngine.h"

#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

// The database engines Database can stand on.
enum class EngineKind { SQLite, PostgreSQL };

// What one engine does for an open connection. Database holds one and forwards to it; what an
// engine cannot do yet it refuses with a StorageError saying so.
class ConnectionEngine
{
public:
    virtual ~ConnectionEngine() = default;

    virtual EngineKind kind() const = 0;
    // Where the connection goes, for messages: a file path, or the server without any password.
    virtual QString describe() const = 0;

    virtual void execute(const QString &sql) = 0;
    virtual std::unique_ptr<StatementEngine> prepare(const QString &sql) = 0;
    // Opens a transaction; a write one takes the engine's write lock at once where it has one.
    virtual void begin(bool forWriting) = 0;

    virtual void attach(const QString &path, const QString &alias) = 0;
    virtual void detach(const QString &alias) = 0;
    virtual int64_t lastInsertRowId() const = 0;
    virtual int changes() const = 0;
    virtual bool inTransaction() const = 0;
    virtual bool tableExists(const QString &table, const QString &schema) = 0;
    virtual QStringList fieldNames(const QString &table, const QString &schema) = 0;
    // An expression for ORDER BY (or a comparison) in Persian alphabetical order.
    virtual QString persianOrder(const QString &expression) const = 0;

    // The SQLite connection for what only SQLite offers (online backup, functions in C++).
    virtual sqlite3 *sqliteHandle() const = 0;
};
