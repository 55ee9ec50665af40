/*
 * Starts a PostgreSQL server private to one test process and stops it again. The private
 * constructor, reached only through shared(), clears folders of earlier runs that are gone.
 * start() then writes this process's id into the owner file, runs initdb into data/, spawns
 * postgres with its socket in the temporary folder, and polls it with PQping until it answers.
 * spawn() gives each child a parent-death signal, and stop() sends SIGQUIT, then SIGKILL if
 * needed, and reaps the child. m_pid above zero is the running state that ok(), stop() and
 * createDatabase() read, and m_error keeps the last failure's text.
 */
#include "support/PgServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <libpq-fe.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// QTemporaryDir replaces the XXXXXX after this prefix, and removeStale() finds earlier runs'
// folders by the prefix alone.
const QString FolderPrefix = QStringLiteral("dolvira-pg-");
// Holds the owning test process's id as one number on the first line, which removeStale() reads
// back with firstNumberIn().
const QString OwnerFile = QStringLiteral("owner");
// Every test process can use the same number without clashing, since each socket sits in its own
// folder.
constexpr int Port = 5432; // only names the socket file in our own folder: no TCP

// Who the server binaries run as: ourselves, or the postgres system user when we are root
// (the server refuses to run as root).
struct Account {
    // uid and gid are read only when switchUser is true.
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Signal 0 checks that the process exists without sending anything, and EPERM means it exists
// under another user. A pid of zero or below is false, so the -1 that firstNumberIn() gives for a
// missing file never signals a process group.
bool alive(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// Returns -1 when the file cannot be opened or its first line is not a number. For postmaster.pid,
// the first line is the server's pid.
qint64 firstNumberIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 number = file.readLine().trimmed().toLongLong(&ok);
    return ok ? number : -1;
}

// Returns the last 1500 bytes of a log for error texts, or empty when the log cannot be read.
QString tailOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll().right(1500));
}

// Runs a program with its output into logFile. A death signal, when given, reaches the child
// as soon as this process ends, however it ends.
pid_t spawn(const QStringList &arguments, const Account &account, const QString &workDir, const QString &logFile,
            int deathSignal)
{
    // Everything is converted before the fork, so the child need not allocate. bytes owns the
    // strings that argv points into, so it must outlive execv.
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray log = logFile.toLocal8Bit();
    const QByteArray dir = workDir.toLocal8Bit();
    // Read before the fork, so the child can tell that its parent ended before the death signal
    // was set.
    const pid_t parent = ::getpid();

    // A failed fork returns -1, which callers test as init < 0 or m_pid < 0.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // the child: only async-signal-safe calls from here on
    const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    // Exit status 126 marks a failed setup in the child and 127 a failed execv, so exitCode()
    // reports either as a failure.
    if (out < 0 || in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0 || ::chdir(dir.constData()) != 0)
        ::_exit(126);
    // The groups and gid change before setuid, since after the uid is given up they can no longer
    // be changed. The getppid() check below catches a parent that ended before prctl, whose signal
    // would then never come.
    if (account.switchUser) {
        const gid_t group = account.gid;
        if (::setgroups(1, &group) != 0 || ::setgid(account.gid) != 0 || ::setuid(account.uid) != 0)
            ::_exit(126);
    }
    // set after the change of user, which clears it
    if (deathSignal && (::prctl(PR_SET_PDEATHSIG, deathSignal) != 0 || ::getppid() != parent))
        ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// Blocks until the child ends, retrying waitpid when a signal interrupts it. Returns -1 when
// waitpid fails or the child was ended by a signal.
int exitCode(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits for a child to end; false when it is still running after the time given.
bool reaped(pid_t pid, int milliseconds)
{
    // Polls every 20 ms, so 10000 ms gives up to 501 checks. ECHILD, meaning there is no such
    // child to wait for, counts as ended.
    for (int waited = 0; waited <= milliseconds; waited += 20) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

// Built on first use and destroyed at process exit, which runs stop().
PgServer &PgServer::shared()
{
    static PgServer server;
    return server;
}

// A fixed path; start() checks that initdb and postgres there are executable.
QString PgServer::binDir()
{
    return QStringLiteral("/usr/lib/postgresql/15/bin");
}

// The server starts in the constructor, so a failure shows only through ok() and error().
PgServer::PgServer()
    : m_dir(QDir(QDir::tempPath()).filePath(FolderPrefix + QStringLiteral("XXXXXX")))
{
    start();
}

PgServer::~PgServer()
{
    stop();
}

// A folder is kept while its owner lives, or while it has no owner yet and was modified less than
// 600 s ago. Otherwise its server gets SIGQUIT and up to 5 s (100 waits of 50 ms) to end before
// the folder is deleted.
void PgServer::removeStale()
{
    QDir temp(QDir::tempPath());
    const QStringList folders = temp.entryList({FolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : folders) {
        const QString folder = temp.filePath(name);
        const qint64 owner = firstNumberIn(QDir(folder).filePath(OwnerFile));
        if (owner < 0) {
            // a folder another test process is still setting up has no owner for a moment
            if (QFileInfo(folder).lastModified().secsTo(QDateTime::currentDateTime()) < 600)
                continue;
        } else if (alive(pid_t(owner))) {
            continue;
        }
        // -1 when there is no pid file, which alive() treats as no server.
        const qint64 server = firstNumberIn(QDir(folder).filePath(QStringLiteral("data/postmaster.pid")));
        if (alive(pid_t(server))) {
            ::kill(pid_t(server), SIGQUIT);
            for (int waited = 0; waited < 5000 && alive(pid_t(server)); waited += 50)
                QThread::msleep(50);
        }
        QDir(folder).removeRecursively();
    }
}

bool PgServer::start()
{
    // This runs before our own owner file exists, but our folder is new, so the 600 s rule skips
    // it.
    removeStale();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder for the server");
        return false;
    }
    const QString initdb = binDir() + QStringLiteral("/initdb");
    const QString postgres = binDir() + QStringLiteral("/postgres");
    if (!QFileInfo(initdb).isExecutable() || !QFileInfo(postgres).isExecutable()) {
        m_error = QStringLiteral("the PostgreSQL 15 server is not installed (%1); tools/setup.sh installs postgresql-15").arg(binDir());
        return false;
    }
    // Written before any child starts, so a concurrent removeStale() sees a live owner.
    QFile owner(QDir(m_dir.path()).filePath(OwnerFile));
    if (!owner.open(QIODevice::WriteOnly) || owner.write(QByteArray::number(qint64(::getpid())) + '\n') < 0) {
        m_error = QStringLiteral("cannot write %1").arg(owner.fileName());
        return false;
    }
    owner.close();

    Account account;
    if (::geteuid() == 0) {
        const passwd *user = ::getpwnam("postgres");
        if (!user) {
            m_error = QStringLiteral("running as root, and there is no postgres user to run the server as");
            return false;
        }
        account = {true, user->pw_uid, user->pw_gid};
        // The folder goes to the postgres user, so the server can create data/ and its socket
        // there.
        if (::chown(QFile::encodeName(m_dir.path()).constData(), account.uid, account.gid) != 0) {
            m_error = QStringLiteral("cannot give %1 to the postgres user").arg(m_dir.path());
            return false;
        }
    }
    const QString data = QDir(m_dir.path()).filePath(QStringLiteral("data"));
    const QString initLog = QDir(m_dir.path()).filePath(QStringLiteral("initdb.log"));
    // Trust authentication means the connection string needs no password, and SIGKILL ends initdb
    // if we die.
    const pid_t init = spawn({initdb, QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"),
                              QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                              QStringLiteral("--locale=C"), QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")},
                             account, m_dir.path(), initLog, SIGKILL);
    // exitCode() blocks until initdb ends.
    if (init < 0 || exitCode(init) != 0) {
        m_error = QStringLiteral("initdb failed: %1").arg(tailOf(initLog));
        return false;
    }
    const QString serverLog = QDir(m_dir.path()).filePath(QStringLiteral("server.log"));
    // immediate shutdown when we die: the data are thrown away anyway
    m_pid = spawn({postgres, QStringLiteral("-D"), data, QStringLiteral("-k"), m_dir.path(), QStringLiteral("-p"),
                   QString::number(Port), QStringLiteral("-c"), QStringLiteral("listen_addresses="), QStringLiteral("-c"),
                   QStringLiteral("fsync=off"), QStringLiteral("-c"), QStringLiteral("synchronous_commit=off"),
                   QStringLiteral("-c"), QStringLiteral("full_page_writes=off"), QStringLiteral("-c"),
                   QStringLiteral("shared_buffers=32MB"), QStringLiteral("-c"), QStringLiteral("max_connections=40")},
                  account, m_dir.path(), serverLog, SIGQUIT);
    if (m_pid < 0) {
        m_error = QStringLiteral("cannot start %1").arg(postgres);
        return false;
    }
    // Polls every 50 ms for up to 60000 ms, that is 1200 tries. A server that ends meanwhile is
    // reaped, and its log tail becomes the error.
    const QByteArray ping = connectionString(QStringLiteral("postgres")).toUtf8();
    for (int waited = 0; waited < 60000; waited += 50) {
        if (PQping(ping.constData()) == PQPING_OK)
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // Cleared because the child is already reaped, so ok() is false and stop() does
            // nothing.
            m_pid = -1;
            m_error = QStringLiteral("the server ended at start: %1").arg(tailOf(serverLog));
            return false;
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("the server did not answer within a minute: %1").arg(tailOf(serverLog));
    // Ends the server that never answered, leaving m_pid at -1.
    stop();
    return false;
}

void PgServer::stop()
{
    // Returns at once after a failed start or an earlier stop, so the destructor then does
    // nothing.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGQUIT);
    // SIGQUIT is postgres's immediate shutdown, allowed 10 s; after that SIGKILL gets 5 s more,
    // and m_pid is cleared either way.
    if (!reaped(m_pid, 10000)) {
        ::kill(m_pid, SIGKILL);
        reaped(m_pid, 5000);
    }
    m_pid = -1;
}

QString PgServer::connectionString(const QString &database) const
{
    // libpq reads a host beginning with a slash as a socket folder, giving e.g.
    // host=/tmp/dolvira-pg-AbC123 port=5432 dbname=x user=postgres.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres").arg(m_dir.path()).arg(Port).arg(database);
}

QString PgServer::createDatabase(const QString &name)
{
    // Without a server, m_error already holds the reason from start().
    if (!ok())
        return {};
    PGconn *conn = PQconnectdb(connectionString(QStringLiteral("postgres")).toUtf8().constData());
    QString escaped = name;
    // Doubling the quotes keeps the name one quoted identifier: a"b becomes "a""b".
    escaped.replace(u'"', QStringLiteral("\"\""));
    PGresult *result = PQexec(conn, QStringLiteral("CREATE DATABASE \"%1\"").arg(escaped).toUtf8().constData());
    const bool created = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!created)
        m_error = QStringLiteral("cannot create the database %1: %2").arg(name, QString::fromUtf8(PQerrorMessage(conn)));
    PQclear(result);
    PQfinish(conn);
    return created ? connectionString(name) : QString();
}
