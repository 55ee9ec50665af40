#pragma once

#include "storage/Database.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A file in SQLite's archive format: the one table sqlar(name, mode, mtime, sz, data) that the
// sqlite3 command lists with -Atv and extracts with -Ax. A member's data is stored zlib-compressed
// when that makes it smaller (then length(data) < sz), else as its bytes. Failures throw
// StorageError.
class SqlArchive
{
public:
    struct Member
    {
        QString name;
        int mode = 0;          // st_mode: file type and permission bits
        qint64 mtime = 0;      // seconds since 1970
        qint64 size = 0;       // bytes once uncompressed
        qint64 stored = 0;     // bytes in the archive
        bool isDirectory() const;
    };

    static constexpr int FileMode = 0100644;
    static constexpr int DirectoryMode = 040755;

    // A new, empty archive at path (the file must not hold anything yet).
    static SqlArchive create(const QString &path);
    // An existing archive, read only; StorageError when the file is not one.
    static SqlArchive open(const QString &path);

    void addFile(const QString &name, const QByteArray &bytes, qint64 mtime, int mode = FileMode);
    void addDirectory(const QString &name, qint64 mtime);

    std::vector<Member> members();          // in name order
    bool contains(const QString &name);
    // The member's bytes; StorageError when absent or when they do not unpack to their size.
    QByteArray read(const QString &name);

    Database &database() { return m_db; }

private:
    explicit SqlArchive(Database db);
    void insert(const QString &name, int mode, qint64 mtime, qint64 size, const QByteArray *data);

    Database m_db;
};
