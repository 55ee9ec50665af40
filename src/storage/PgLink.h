#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <libpq-fe.h>

class PgStatement;
class StorageError;

// One libpq connection, shared by the PostgreSQL connection engine and its statements so that a
// statement left open after the Database closed still finds it (as SQLite keeps a zombie).
// The connection carries one command at a time: the statement whose rows are still arriving is
// the reader; any other command first asks it to keep the rest of its rows in memory.
class PgLink
{
public:
    explicit PgLink(PGconn *conn) : m_conn(conn) {}
    ~PgLink();
    PgLink(const PgLink &) = delete;
    PgLink &operator=(const PgLink &) = delete;

    PGconn *conn() const { return m_conn; }

    // Frees the connection for `next` (a statement, or nullptr for a plain command).
    void claim(PgStatement *next);
    PgStatement *reader() const { return m_reader; }
    void setReader(PgStatement *reader);

    // The server's name for this statement text, prepared on first use.
    QByteArray preparedName(const QByteArray &sql);
    // Schema changed: the server re-plans, but a prepared result shape may no longer fit.
    void forgetPrepared();

    // Runs a command without parameters and rows (through the simple protocol, several allowed).
    void run(const QByteArray &sql, const QString &shown);

    // Rows changed by the last INSERT, UPDATE or DELETE to finish.
    int changes() const { return m_changes; }
    void noteCompletion(PGresult *result);
    // PQtransactionStatus, with a command in flight counted as the block it was sent in.
    bool inTransaction() const;

    StorageError errorOf(const QString &what, const PGresult *result) const;

private:
    PGconn *m_conn;
    PgStatement *m_reader = nullptr;
    bool m_sentInBlock = false;
    int m_changes = 0;
    QHash<QByteArray, QByteArray> m_prepared;
    int m_named = 0;
};
