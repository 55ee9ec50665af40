/*
 * Runs one statement on the shared PostgreSQL connection under a server-side prepared name,
 * sending parameters as text and reading rows one by one in single-row mode. A statement moves
 * from Ready (bindable) through Running to Done; step starts a Ready run, then serves rows that
 * keepRest buffered, then a buffered error, then rows straight from the connection while it is
 * still the link's reader. Leaving the reader role by end of stream, error, reset or destruction
 * reads the stream to its end. Cell reads parse the row's text into the kinds SQLite would give.
 */
#include "storage/PgStatement.h"

#include "storage/PgLink.h"
#include "storage/PgPlaceholders.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Type numbers of the server's built-in types (fixed in its catalog since long ago).
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    NumericOid = 1700,
};

double parseReal(const char *text, int length)
{
    double value = 0;
    // Only a leading number is read, so "1.5x" gives 1.5 and text with no number gives 0.0;
    // from_chars also takes the server's NaN and Infinity.
    const auto parsed = std::from_chars(text, text + length, value);
    return parsed.ec == std::errc() ? value : 0.0;
}

// As SQLite reads an integer from a value of another kind: a fraction is cut, a number out of
// range is clamped, a text that is no number gives 0.
int64_t parseInt64(const char *text, int length)
{
    int64_t value = 0;
    const auto parsed = std::from_chars(text, text + length, value);
    // An integer must use the whole text: "12.7" stops at the dot, falls to the double path and
    // gives 12.
    if (parsed.ec == std::errc() && parsed.ptr == text + length)
        return value;
    const double real = parseReal(text, length);
    // Converting NaN or an out-of-range double to int64_t is undefined, hence these guards;
    // 9223372036854775807.0 rounds to 2^63, so "1e30" gives the maximum.
    if (std::isnan(real))
        return 0;
    if (real >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (real <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return int64_t(real);
}

} // namespace

PgStatement::PgStatement(std::shared_ptr<PgLink> link, const QString &sql)
    : m_link(std::move(link))
{
    PgPlaceholders::Rewritten rewritten = PgPlaceholders::rewrite(sql);
    m_sql = std::move(rewritten.sql);
    m_parameters = rewritten.parameters;
    // Sized by the highest number, so with ?1 and ?3 a slot for ?2 exists and, left unbound, is
    // sent as NULL.
    m_values.resize(size_t(m_parameters));
    m_bound.resize(size_t(m_parameters), false);
    // prepared now, so that a wrong statement fails here as on SQLite
    m_link->preparedName(m_sql);
}

PgStatement::~PgStatement()
{
    // While its results are still unread the connection refuses another command, so they are read
    // off first.
    if (m_link->reader() == this)
        drain();
    clearRows();
    PQclear(m_shape);
}

void PgStatement::bindValue(int index, QByteArray value)
{
    if (m_state != State::Ready)
        throw StorageError(QStringLiteral("bind failed: the statement has run; reset it first"));
    if (index < 1 || index > m_parameters)
        throw StorageError(QStringLiteral("bind failed: column index out of range"));
    m_values[size_t(index - 1)] = std::move(value);
    m_bound[size_t(index - 1)] = true;
}

void PgStatement::bindInt64(int index, int64_t value)
{
    bindValue(index, QByteArray::number(qlonglong(value)));
}

void PgStatement::bindReal(int index, double value)
{
    if (std::isnan(value))
        return bindValue(index, QByteArrayLiteral("NaN"));
    if (std::isinf(value))
        return bindValue(index, value > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity"));
    char buffer[32];
    // the shortest text that reads back as the same double
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    bindValue(index, QByteArray(buffer, int(written.ptr - buffer)));
}

void PgStatement::bindText(int index, const QString &value)
{
    QByteArray utf8 = value.toUtf8();
    // libpq passes each parameter as a C string, so a NUL would cut the text short.
    if (utf8.contains('\0'))
        throw StorageError(QStringLiteral("bind failed: PostgreSQL holds no NUL character in a text"));
    bindValue(index, std::move(utf8));
}

void PgStatement::bindNull(int index)
{
    bindValue(index, QByteArray());
    // bindValue runs first for its state and range checks; clearing the flag then sends a null
    // pointer, which the server reads as SQL NULL.
    m_bound[size_t(index - 1)] = false;
}

void PgStatement::start()
{
    // Another statement still streaming keeps its rows first; preparedName prepares again if
    // forgetPrepared dropped the name.
    m_link->claim(this);
    const QByteArray name = m_link->preparedName(m_sql);
    // No types or formats are given, so every value goes as text and the server infers its type
    // from its place.
    std::vector<const char *> values(size_t(m_parameters), nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
        if (m_bound[i])
            values[i] = m_values[i].constData();
    }
    PGconn *conn = m_link->conn();
    if (!PQsendQueryPrepared(conn, name.constData(), m_parameters, values.data(), nullptr, nullptr, 0))
        throw m_link->errorOf(QStringLiteral("step"), nullptr);
    // Single-row mode must be chosen right after sending, before the first PQgetResult.
    PQsetSingleRowMode(conn);
    m_link->setReader(this);
    m_state = State::Running;
}

bool PgStatement::step()
{
    // A rerun keeps the bound values, since only reset clears them.
    if (m_state == State::Done)
        m_state = State::Ready; // as SQLite does, a finished statement runs again
    // Pointers returned by cell stay valid only until the next step frees the row.
    PQclear(m_row);
    m_row = nullptr;
    if (m_state == State::Ready)
        start();
    if (!m_kept.empty()) {
        m_row = m_kept.front();
        m_kept.pop_front();
        return true;
    }
    if (m_keptError) {
        const StorageError error = *m_keptError;
        m_keptError.reset();
        m_state = State::Done;
        throw error;
    }
    // keepRest read the stream off and gave up the reader role, so after the kept rows nothing is
    // left.
    if (m_link->reader() != this) {
        m_state = State::Done;
        return false;
    }
    return take(PQgetResult(m_link->conn()));
}

bool PgStatement::take(PGresult *result)
{
    switch (PQresultStatus(result)) {
    case PGRES_SINGLE_TUPLE:
        m_row = result;
        return true;
    // In single-row mode the TUPLES_OK result ends the set with no rows but still carries the
    // column descriptions, kept for columnCount and columnName.
    case PGRES_TUPLES_OK:
        PQclear(m_shape);
        m_shape = result;
        drain();
        return false;
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        m_link->noteCompletion(result);
        PQclear(result);
        drain();
        return false;
    default: {
        // The stream is read to its end before throwing, so the connection is free for the
        // caller's next command.
        const StorageError error = m_link->errorOf(QStringLiteral("step"), result);
        PQclear(result);
        drain();
        throw error;
    }
    }
}

void PgStatement::drain()
{
    while (PGresult *result = PQgetResult(m_link->conn()))
        PQclear(result);
    m_link->setReader(nullptr);
    m_state = State::Done;
}

void PgStatement::keepRest()
{
    // Unlike drain, the state stays Running so step serves these rows later; only the first error
    // is kept and is thrown after the kept rows.
    while (PGresult *result = PQgetResult(m_link->conn())) {
        switch (PQresultStatus(result)) {
        case PGRES_SINGLE_TUPLE:
            m_kept.push_back(result);
            break;
        case PGRES_TUPLES_OK:
            PQclear(m_shape);
            m_shape = result;
            break;
        case PGRES_COMMAND_OK:
            m_link->noteCompletion(result);
            PQclear(result);
            break;
        default:
            if (!m_keptError)
                m_keptError = m_link->errorOf(QStringLiteral("step"), result);
            PQclear(result);
            break;
        }
    }
    m_link->setReader(nullptr);
}

void PgStatement::clearRows()
{
    PQclear(m_row);
    m_row = nullptr;
    for (PGresult *row : m_kept)
        PQclear(row);
    m_kept.clear();
    m_keptError.reset();
}

void PgStatement::reset()
{
    if (m_link->reader() == this)
        drain();
    clearRows();
    m_state = State::Ready;
    // Bindings are cleared too, so each run after a reset must bind again or send NULLs.
    std::fill(m_bound.begin(), m_bound.end(), false);
}

const PGresult *PgStatement::shape() const
{
    if (m_row)
        return m_row;
    // With no current row the server describes the prepared statement; the link is claimed first
    // because describing is a command of its own, and the answer is cached.
    if (!m_shape) {
        const QByteArray name = m_link->preparedName(m_sql);
        m_link->claim(nullptr);
        m_shape = PQdescribePrepared(m_link->conn(), name.constData());
    }
    return m_shape;
}

int PgStatement::columnCount() const
{
    return PQnfields(shape());
}

QString PgStatement::columnName(int column) const
{
    const char *name = PQfname(shape(), column);
    return name ? QString::fromUtf8(name) : QString();
}

const char *PgStatement::cell(int column, int *length) const
{
    // No row, a column out of range and SQL NULL all give null, so isNull is true in each case.
    if (!m_row || column < 0 || column >= PQnfields(m_row) || PQgetisnull(m_row, 0, column))
        return nullptr;
    if (length)
        *length = PQgetlength(m_row, 0, column);
    return PQgetvalue(m_row, 0, column);
}

bool PgStatement::isNull(int column) const
{
    return cell(column) == nullptr;
}

int64_t PgStatement::int64(int column) const
{
    int length = 0;
    const char *value = cell(column, &length);
    if (!value)
        return 0;
    // Booleans arrive as 't' or 'f' and read as 1 and 0, like SQLite's integer booleans.
    if (PQftype(m_row, column) == BoolOid)
        return value[0] == 't' ? 1 : 0;
    return parseInt64(value, length);
}

double PgStatement::real(int column) const
{
    int length = 0;
    const char *value = cell(column, &length);
    if (!value)
        return 0.0;
    if (PQftype(m_row, column) == BoolOid)
        return value[0] == 't' ? 1.0 : 0.0;
    return parseReal(value, length);
}

QString PgStatement::text(int column) const
{
    int length = 0;
    const char *value = cell(column, &length);
    if (!value)
        return {};
    if (PQftype(m_row, column) == BoolOid)
        return value[0] == 't' ? QStringLiteral("1") : QStringLiteral("0");
    return QString::fromUtf8(value, length);
}

QVariant PgStatement::value(int column) const
{
    int length = 0;
    const char *value = cell(column, &length);
    if (!value)
        return {};
    // Integer types give qlonglong and floats double; numeric gives qlonglong only when its whole
    // text is an integer, so "42" is 42 but "42.50" is the double 42.5.
    switch (PQftype(m_row, column)) {
    case BoolOid:
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
        return QVariant::fromValue<qlonglong>(int64(column));
    case Float4Oid:
    case Float8Oid:
        return parseReal(value, length);
    case NumericOid: {
        int64_t whole = 0;
        const auto parsed = std::from_chars(value, value + length, whole);
        if (parsed.ec == std::errc() && parsed.ptr == value + length)
            return QVariant::fromValue<qlonglong>(whole);
        return parseReal(value, length);
    }
    case ByteaOid: {
        size_t size = 0;
        // bytea arrives in its escaped text form and is unescaped into a copy before libpq's
        // buffer is freed.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(value), &size);
        const QByteArray copy(reinterpret_cast<const char *>(bytes), qsizetype(size));
        PQfreemem(bytes);
        return copy;
    }
    default:
        return QString::fromUtf8(value, length);
    }
}
