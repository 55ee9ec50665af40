/*
 * Opens a PostgreSQL server through libpq and serves the ConnectionEngine calls on it. All
 * statements and queries go through one shared PgLink, which each PgStatement also holds. The
 * constructor fixes UTF-8, optional read-only mode and the Persian ordering before any SQL runs.
 * Schema-changing SQL run through execute drops the link's prepared statements. Calls that need an
 * SQLite file throw at once.
 */
#include "storage/PgConnection.h"

#include "storage/PgLink.h"
#include "storage/PgPersianOrder.h"
#include "storage/PgStatement.h"
#include "storage/StorageError.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void notYet(const char *what)
{
    // Each call that throws here names what it lacks, so the clerk's message says which step is
    // missing on this engine.
    throw StorageError(QStringLiteral("%1: not on this engine yet (PostgreSQL)").arg(QLatin1String(what)));
}

// Where the connection went, without anything secret.
QString describeConnection(PGconn *conn)
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(QString::fromUtf8(PQhost(conn)), QString::fromUtf8(PQport(conn)), QString::fromUtf8(PQdb(conn)),
             QString::fromUtf8(PQuser(conn)));
}

} // namespace

PgConnection::PgConnection(const QString &connectionString, bool readOnly)
{
    const QByteArray target = connectionString.trimmed().toUtf8();
    // the text is read as dbname and expanded; the keywords after it override its own
    const char *keywords[] = {"dbname", "client_encoding", "fallback_application_name", nullptr};
    const char *values[] = {target.constData(), "UTF8", "dolvira", nullptr};
    // The last argument, 1, makes libpq expand the dbname value when it is a connection string or
    // URI.
    PGconn *conn = PQconnectdbParams(keywords, values, 1);
    if (!conn)
        throw StorageError(QStringLiteral("cannot open the server: out of memory"));
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        // On a failed connection the handle is freed before throwing, since no PgLink owns it yet.
        PQfinish(conn);
        throw StorageError(QStringLiteral("cannot open the server: %1").arg(message));
    }
    // the server's notices ("already exists, skipping") are no news to anyone
    PQsetNoticeProcessor(conn, [](void *, const char *) {}, nullptr);
    m_link = std::make_shared<PgLink>(conn);
    m_description = describeConnection(conn);
    if (readOnly)
        m_link->run("SET default_transaction_read_only = on", QStringLiteral("read only"));
    // Set up once per connection, before any statement can use the Persian order.
    PgPersianOrder::ensureOn(*m_link);
}

PgConnection::~PgConnection() = default;

void PgConnection::execute(const QString &sql)
{
    m_link->run(sql.toUtf8(), sql);
    // a table changed through this connection may no longer give the columns a prepared
    // statement was made for
    static const QRegularExpression schemaChange(QStringLiteral("\\b(ALTER|DROP|CREATE)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // A match anywhere in the text counts, even inside a literal. That costs at most a fresh
    // prepare.
    if (schemaChange.match(sql).hasMatch())
        m_link->forgetPrepared();
}

std::unique_ptr<StatementEngine> PgConnection::prepare(const QString &sql)
{
    return std::make_unique<PgStatement>(m_link, sql);
}

void PgConnection::begin(bool forWriting)
{
    // Read committed for both: a read run sees each statement's committed state; the lock of a
    // write comes with its rows (or the organisation's advisory lock where a run needs more).
    Q_UNUSED(forWriting);
    m_link->run("BEGIN", QStringLiteral("BEGIN"));
}

void PgConnection::attach(const QString &, const QString &) { notYet("attaching a file"); }
void PgConnection::detach(const QString &) { notYet("detaching a file"); }
// notYet never returns, so no return value is needed.
int64_t PgConnection::lastInsertRowId() const { notYet("the last row number (use RETURNING)"); }
int PgConnection::changes() const { return m_link->changes(); }
bool PgConnection::inTransaction() const { return m_link->inTransaction(); }
sqlite3 *PgConnection::sqliteHandle() const { notYet("the SQLite connection"); }

bool PgConnection::tableExists(const QString &table, const QString &schema)
{
    // "main" compares without regard to case. For example, "MAIN" also means current_schema() and
    // takes no second parameter.
    const bool own = schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0;
    PgStatement query(m_link, QStringLiteral("SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                                             " WHERE c.relkind IN ('r', 'p') AND lower(c.relname) = lower(?1) AND n.nspname = %1")
                                  .arg(own ? QStringLiteral("current_schema()") : QStringLiteral("?2")));
    query.bindText(1, table);
    if (!own)
        query.bindText(2, schema);
    const bool found = query.step();
    // Reset before returning, so that the link is free for the next statement.
    query.reset();
    return found;
}

QStringList PgConnection::fieldNames(const QString &table, const QString &schema)
{
    const bool own = schema.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0;
    PgStatement query(m_link, QStringLiteral("SELECT a.attname FROM pg_catalog.pg_attribute a"
                                             " JOIN pg_catalog.pg_class c ON c.oid = a.attrelid"
                                             " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                                             " WHERE c.relkind IN ('r', 'p') AND lower(c.relname) = lower(?1) AND n.nspname = %1"
                                             " AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum")
                                  .arg(own ? QStringLiteral("current_schema()") : QStringLiteral("?2")));
    query.bindText(1, table);
    if (!own)
        query.bindText(2, schema);
    QStringList names;
    while (query.step())
        names << query.text(0);
    return names;
}

QString PgConnection::persianOrder(const QString &expression) const
{
    return PgPersianOrder::orderOf(expression);
}
