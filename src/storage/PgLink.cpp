#include "storage/PgLink.h"

#include "storage/PgStatement.h"
#include "storage/StorageError.h"

namespace {

// Past this many texts the names are dropped and made again as needed: month files give
// statements of their own names, and each one costs the server some memory.
constexpr int MaxPrepared = 500;

bool startsWith(const char *text, const char *prefix)
{
    return qstrncmp(text, prefix, qstrlen(prefix)) == 0;
}

} // namespace

PgLink::~PgLink()
{
    PQfinish(m_conn);
}

void PgLink::claim(PgStatement *next)
{
    if (m_reader && m_reader != next)
        m_reader->keepRest();
    const PGTransactionStatusType status = PQtransactionStatus(m_conn);
    m_sentInBlock = status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void PgLink::setReader(PgStatement *reader)
{
    m_reader = reader;
}

QByteArray PgLink::preparedName(const QByteArray &sql)
{
    const auto found = m_prepared.constFind(sql);
    if (found != m_prepared.constEnd())
        return found.value();
    claim(nullptr);
    if (m_prepared.size() >= MaxPrepared)
        forgetPrepared();
    // names are never used twice, so one left behind by a failed DEALLOCATE cannot clash
    const QByteArray name = "dolvira_" + QByteArray::number(++m_named);
    PGresult *result = PQprepare(m_conn, name.constData(), sql.constData(), 0, nullptr);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) {
        StorageError error = errorOf(QStringLiteral("prepare"), result);
        PQclear(result);
        throw StorageError(QStringLiteral("%1 [%2]").arg(error.message(), QString::fromUtf8(sql)), 0, error.sqlState());
    }
    PQclear(result);
    m_prepared.insert(sql, name);
    return name;
}

void PgLink::forgetPrepared()
{
    if (m_prepared.isEmpty())
        return;
    claim(nullptr);
    // in a failed transaction the server refuses this; the names then stay there unused
    PQclear(PQexec(m_conn, "DEALLOCATE ALL"));
    m_prepared.clear();
}

void PgLink::run(const QByteArray &sql, const QString &shown)
{
    claim(nullptr);
    PGresult *result = PQexec(m_conn, sql.constData());
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const StorageError error = errorOf(QStringLiteral("execute"), result);
        PQclear(result);
        throw StorageError(QStringLiteral("%1 [%2]").arg(error.message(), shown.left(200)), 0, error.sqlState());
    }
    // COMMIT of a failed transaction rolls it back without an error: the caller must hear it
    const bool rolledBack = qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0
                            && !sql.trimmed().toUpper().startsWith("ROLLBACK");
    noteCompletion(result);
    PQclear(result);
    if (rolledBack)
        throw StorageError(QStringLiteral("commit failed: a statement of the transaction was refused, so all of it was rolled back"));
}

void PgLink::noteCompletion(PGresult *result)
{
    const char *command = PQcmdStatus(result);
    if (startsWith(command, "INSERT") || startsWith(command, "UPDATE") || startsWith(command, "DELETE")
        || startsWith(command, "MERGE"))
        m_changes = QByteArray(PQcmdTuples(result)).toInt();
}

bool PgLink::inTransaction() const
{
    switch (PQtransactionStatus(m_conn)) {
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR:
        return true;
    case PQTRANS_ACTIVE:
        return m_sentInBlock;
    default:
        return false;
    }
}

StorageError PgLink::errorOf(const QString &what, const PGresult *result) const
{
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString message = primary ? QString::fromUtf8(primary) : QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    if (const char *detail = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr)
        message += QStringLiteral(" (%1)").arg(QString::fromUtf8(detail));
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return StorageError(QStringLiteral("%1 failed: %2").arg(what, message), 0, state ? QString::fromLatin1(state) : QString());
}
