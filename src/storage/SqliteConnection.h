/*
 * Declares the SQLite implementation of ConnectionEngine. An object owns its handle from
 * construction to destruction, which is why copying is deleted and the destructor closes the
 * handle.
 */
#pragma once

#include "storage/ConnectionEngine.h"

// A database file through the SQLite C API, with the PERSIAN collation registered.
class SqliteConnection final : public ConnectionEngine
{
public:
    // flags: SQLITE_OPEN_* as sqlite3_open_v2 takes them.
    SqliteConnection(const QString &path, int flags);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    EngineKind kind() const override { return EngineKind::SQLite; }
    QString describe() const override { return m_path; }
    void execute(const QString &sql) override;
    std::unique_ptr<StatementEngine> prepare(const QString &sql) override;
    void begin(bool forWriting) override;
    void attach(const QString &path, const QString &alias) override;
    void detach(const QString &alias) override;
    int64_t lastInsertRowId() const override;
    int changes() const override;
    bool inTransaction() const override;
    bool tableExists(const QString &table, const QString &schema) override;
    QStringList fieldNames(const QString &table, const QString &schema) override;
    QString persianOrder(const QString &expression) const override;
    // Returns the raw handle, still owned by this object, for callers that use the C API directly.
    sqlite3 *sqliteHandle() const override { return m_db; }

private:
    // Null only while construction is failing; the constructor throws rather than leave it null.
    sqlite3 *m_db = nullptr;
    QString m_path;
};
