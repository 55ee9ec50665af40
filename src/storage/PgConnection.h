#pragma once

#include "storage/ConnectionEngine.h"

#include <memory>

class PgLink;

// A PostgreSQL database through libpq, opened from a connection string. The program's SQL runs
// as written, with ?N made $N; the Persian collation and dolvira_fold are on the server.
// What a database file alone could do (attach another file, the online backup, the last row
// number, C++ functions in SQL) is refused here with "not on this engine yet".
class PgConnection final : public ConnectionEngine
{
public:
    PgConnection(const QString &connectionString, bool readOnly);
    ~PgConnection() override;

    EngineKind kind() const override { return EngineKind::PostgreSQL; }
    QString describe() const override { return m_description; }
    void execute(const QString &sql) override;
    std::unique_ptr<StatementEngine> prepare(const QString &sql) override;
    void begin(bool forWriting) override;
    void attach(const QString &path, const QString &alias) override;
    void detach(const QString &alias) override;
    int64_t lastInsertRowId() const override;
    int changes() const override;
    bool inTransaction() const override;
    // The schema "main" is the connection's own (current_schema()); another name is a schema
    // of the database. Table names compare without regard to case, as SQLite does.
    bool tableExists(const QString &table, const QString &schema) override;
    QStringList fieldNames(const QString &table, const QString &schema) override;
    QString persianOrder(const QString &expression) const override;
    sqlite3 *sqliteHandle() const override;

private:
    std::shared_ptr<PgLink> m_link;
    QString m_description;
};
