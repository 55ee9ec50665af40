#pragma once

#include "common/Progress.h"
#include "storage/Statement.h"

#include <QString>

#include <functional>

struct sqlite3;

// One open database file. Every statement is prepared and bound; clerk input never
// becomes SQL text.
class Database
{
public:
    enum class Mode { ReadWrite, ReadOnly, Create };

    Database() = default;
    Database(const QString &path, Mode mode = Mode::ReadWrite);
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    const QString &path() const { return m_path; }
    void close();

    // Runs one or more statements without parameters (schema, pragmas, transactions).
    void execute(const QString &sql);
    Statement prepare(const QString &sql);

    // Makes another file's tables visible as alias.table in this connection.
    void attach(const QString &path, const QString &alias);
    void detach(const QString &alias);

    int64_t lastInsertRowId() const;
    int changes() const;
    bool inTransaction() const;
    bool tableExists(const QString &table, const QString &schema = QStringLiteral("main"));
    // Field names of a table in their stored order.
    QStringList fieldNames(const QString &table, const QString &schema = QStringLiteral("main"));
    // Copies the whole database to a file through the online backup interface.
    void backupTo(const QString &targetPath);
    // Copies the whole database into another open one, some pages at a time, calling
    // progress(pages copied, pages in all) between the steps. A write through this
    // connection between steps is carried into the copy; one through another connection
    // starts the copy again, so the result is always one consistent state.
    void copyInto(Database &target, const Progress &progress = {});

    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// Wraps an identifier in double quotes for SQL text (table and field names only).
QString quoteIdentifier(const QString &name);
