/*
 * Reads and writes SQLite archives through one Database: create() and open() make the connection,
 * addFile() and addDirectory() pass rows to insert(), and read() restores a member's bytes.
 * Compression uses qCompress and qUncompress. Their four-byte length header is cut off on writing
 * and rebuilt on reading, so the stored data is the bare zlib stream. Whether a member is
 * compressed is told only by comparing its stored length with sz.
 */
#include "storage/SqlArchive.h"

#include "storage/StorageError.h"

#include <QtEndian>
#include <sqlite3.h>

namespace {

// The table exactly as the sqlite3 shell makes it for -A.
const char CreateTable[] = "CREATE TABLE IF NOT EXISTS sqlar(\n"
                           "  name TEXT PRIMARY KEY,  -- name of the file\n"
                           "  mode INT,               -- access permissions\n"
                           "  mtime INT,              -- last modification time\n"
                           "  sz INT,                 -- original file size\n"
                           "  data BLOB               -- compressed content\n"
                           ")";

QString errorOf(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

} // namespace

bool SqlArchive::Member::isDirectory() const
{
    // Masks the st_mode file-type bits and compares them with the directory type.
    return (mode & 0170000) == 040000;
}

SqlArchive::SqlArchive(Database db)
    : m_db(std::move(db))
{
}

SqlArchive SqlArchive::create(const QString &path)
{
    Database db(path, Database::Mode::Create);
    db.execute(QString::fromLatin1(CreateTable));
    return SqlArchive(std::move(db));
}

SqlArchive SqlArchive::open(const QString &path)
{
    Database db(path, Database::Mode::ReadOnly);
    const QStringList fields = db.fieldNames(QStringLiteral("sqlar"));
    // Any other column list, differing by name or by order, is refused.
    if (fields != QStringList{QStringLiteral("name"), QStringLiteral("mode"), QStringLiteral("mtime"), QStringLiteral("sz"), QStringLiteral("data")})
        throw StorageError(QStringLiteral("%1 is not an SQLite archive").arg(path));
    return SqlArchive(std::move(db));
}

void SqlArchive::insert(const QString &name, int mode, qint64 mtime, qint64 size, const QByteArray *data)
{
    sqlite3 *db = m_db.handle();
    sqlite3_stmt *stmt = nullptr;
    const char sql[] = "INSERT INTO sqlar(name, mode, mtime, sz, data) VALUES(?1, ?2, ?3, ?4, ?5)";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw StorageError(errorOf(db), sqlite3_errcode(db));
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(stmt, 2, mode);
    sqlite3_bind_int64(stmt, 3, mtime);
    sqlite3_bind_int64(stmt, 4, size);
    if (data)
        sqlite3_bind_blob64(stmt, 5, data->constData(), sqlite3_uint64(data->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(stmt, 5);
    const int rc = sqlite3_step(stmt);
    // The statement is finalized before any throw, so an error leaves nothing prepared.
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw StorageError(QStringLiteral("%1: %2").arg(name, errorOf(db)), rc);
}

void SqlArchive::addFile(const QString &name, const QByteArray &bytes, qint64 mtime, int mode)
{
    // qCompress writes the length in four bytes, then the zlib stream that sqlar keeps
    QByteArray packed = bytes.size() < (qint64(1) << 31) ? qCompress(bytes, 6) : QByteArray();
    // The compressed form is kept only when it is smaller. For example, 1000 bytes that pack to
    // 304 store 300 bytes. 10 bytes that pack to 22 would store 18, so the 10 raw bytes are kept
    // instead.
    if (packed.size() > 4 && packed.size() - 4 < bytes.size()) {
        packed.remove(0, 4);
        insert(name, mode, mtime, bytes.size(), &packed);
    } else {
        insert(name, mode, mtime, bytes.size(), &bytes);
    }
}

void SqlArchive::addDirectory(const QString &name, qint64 mtime)
{
    // A directory has size 0 and NULL data. read() returns it as an empty array, because 0 stored
    // bytes match sz.
    insert(name, DirectoryMode, mtime, 0, nullptr);
}

std::vector<SqlArchive::Member> SqlArchive::members()
{
    std::vector<Member> all;
    Statement query = m_db.prepare(QStringLiteral("SELECT name, mode, mtime, sz, length(data) FROM sqlar ORDER BY name"));
    while (query.step())
        all.push_back({query.text(0), int(query.int64(1)), query.int64(2), query.int64(3), query.int64(4)});
    return all;
}

bool SqlArchive::contains(const QString &name)
{
    Statement query = m_db.prepare(QStringLiteral("SELECT 1 FROM sqlar WHERE name = ?1"));
    query.bind(1, name);
    return query.step();
}

QByteArray SqlArchive::read(const QString &name)
{
    sqlite3 *db = m_db.handle();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT sz, data FROM sqlar WHERE name = ?1", -1, &stmt, nullptr) != SQLITE_OK)
        throw StorageError(errorOf(db), sqlite3_errcode(db));
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        sqlite3_finalize(stmt);
        if (rc == SQLITE_DONE)
            throw StorageError(QStringLiteral("%1 is not in the archive").arg(name));
        throw StorageError(QStringLiteral("%1: %2").arg(name, errorOf(db)), rc);
    }
    const qint64 size = sqlite3_column_int64(stmt, 0);
    const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt, 1));
    QByteArray stored(data, sqlite3_column_bytes(stmt, 1));
    sqlite3_finalize(stmt);
    // Equal lengths mean the bytes were stored as they are.
    if (stored.size() == size)
        return stored;
    QByteArray unpacked;
    if (size > 0 && size < (qint64(1) << 31) && stored.size() < size) {
        // Rebuilds the big-endian length header that qUncompress expects. For example, sz 1000
        // with 300 stored bytes becomes four header bytes plus those 300, and they must unpack to
        // 1000.
        QByteArray framed(4, '\0');
        qToBigEndian(quint32(size), framed.data());
        unpacked = qUncompress(framed + stored);
    }
    if (unpacked.size() != size)
        throw StorageError(QStringLiteral("%1: the stored data do not unpack to %2 bytes").arg(name).arg(size));
    return unpacked;
}
