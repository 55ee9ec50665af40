/*
 * Wraps one prepared sqlite3 statement: the constructor prepares it and the destructor finalizes
 * it. Binds go through check(), step() reports rows, and the readers convert the current row's
 * columns. Errors become StorageError carrying the SQLite result code.
 */
#include "storage/SqliteStatement.h"

#include "storage/StorageError.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        // A throwing constructor runs no destructor, so the statement is finalized here.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw StorageError(QStringLiteral("prepare failed: %1 [%2]").arg(message, sql), rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::check(int rc, const char *what) const
{
    // Bind calls return SQLITE_OK on success. Any other code, such as SQLITE_RANGE for an index
    // out of bounds, throws with what naming the failed call.
    if (rc != SQLITE_OK)
        throw StorageError(QStringLiteral("%1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(m_db))), rc);
}

void SqliteStatement::bindInt64(int index, int64_t value)
{
    check(sqlite3_bind_int64(m_stmt, index, value), "bind");
}

void SqliteStatement::bindReal(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value), "bind");
}

void SqliteStatement::bindText(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since utf8 is destroyed when this method
    // returns.
    check(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT), "bind");
}

void SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index), "bind");
}

int SqliteStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_stmt);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Other codes, such as busy or constraint failures, throw with the connection's message.
    if (rc == SQLITE_DONE)
        return false;
    throw StorageError(QStringLiteral("step failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db))), rc);
}

void SqliteStatement::reset()
{
    // Bindings are cleared too, so a reused statement starts with every parameter NULL.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(m_stmt); }

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
int64_t SqliteStatement::int64(int column) const { return sqlite3_column_int64(m_stmt, column); }
double SqliteStatement::real(int column) const { return sqlite3_column_double(m_stmt, column); }

QString SqliteStatement::text(int column) const
{
    // SQL NULL gives a null pointer and so a null QString. Using the byte count keeps any embedded
    // zero bytes.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString();
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        // Integers come back as qlonglong, so all 64 bits are kept.
        return QVariant::fromValue<qlonglong>(int64(column));
    case SQLITE_FLOAT:
        return real(column);
    case SQLITE_TEXT:
        return text(column);
    case SQLITE_NULL:
        return {};
    // The remaining type is SQLITE_BLOB, returned as bytes.
    default:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, column)), sqlite3_column_bytes(m_stmt, column));
    }
}
