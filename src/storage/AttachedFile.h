#pragma once

#include <QString>

class Database;

// Another database file attached to a connection for as long as this object lives, so that
// a transaction of that connection writes both files and commits them together.
// Attach before the transaction begins; the file is detached after it has ended.
class AttachedFile
{
public:
    // Throws StorageError when the file is missing or cannot be attached.
    AttachedFile(Database &db, const QString &path, const QString &alias);
    ~AttachedFile();
    AttachedFile(const AttachedFile &) = delete;
    AttachedFile &operator=(const AttachedFile &) = delete;

    const QString &alias() const { return m_alias; }

private:
    Database &m_db;
    QString m_alias;
};
