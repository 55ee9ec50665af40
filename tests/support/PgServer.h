#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// A throwaway PostgreSQL 15 server for the tests: initdb into a temporary folder, the server
// listening only on a Unix socket in that folder, run as the `postgres` system user when the
// tests run as root. One per test process, started at first use, stopped when the process
// ends; the server is told by the kernel to stop if the test process dies without a word,
// and folders left by such a run are removed when the next one starts.
class PgServer
{
public:
    static PgServer &shared();
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    // False when the server could not be started (binaries missing, initdb failed, …).
    bool ok() const { return m_pid > 0; }
    const QString &error() const { return m_error; }
    // A new, empty database and the connection string to it; empty on failure (see error()).
    QString createDatabase(const QString &name);
    QString connectionString(const QString &database) const;
    pid_t serverPid() const { return m_pid; }
    QString folder() const { return m_dir.path(); }

    // The folder the binaries come from.
    static QString binDir();
    // Stops servers and removes folders of earlier test processes that are gone.
    static void removeStale();

private:
    PgServer();
    bool start();
    void stop();

    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    QString m_error;
};
