/*
 * Implements StatementEngine over the SQLite C API, holding the connection handle and one
 * prepared-statement handle. Binds, steps and column reads are its overrides, so Statement reaches
 * SQLite through one virtual call each. Only forward declarations of the SQLite types appear here,
 * so files that include this header need not include sqlite3.h.
 */
#pragma once

#include "storage/StatementEngine.h"

struct sqlite3;
struct sqlite3_stmt;

// A statement of the SQLite C API: reads go straight to the current row of the statement.
class SqliteStatement final : public StatementEngine
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement() override;
    // Copying is deleted so that two objects never hold the same statement handle.
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void bindInt64(int index, int64_t value) override;
    void bindReal(int index, double value) override;
    void bindText(int index, const QString &value) override;
    void bindNull(int index) override;
    int parameterCount() const override;
    bool step() override;
    void reset() override;
    int columnCount() const override;
    QString columnName(int column) const override;
    bool isNull(int column) const override;
    int64_t int64(int column) const override;
    double real(int column) const override;
    QString text(int column) const override;
    QVariant value(int column) const override;

private:
    void check(int rc, const char *what) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};
