#include "storage/AttachedFile.h"

#include "storage/Database.h"
#include "storage/StorageError.h"

#include <QFile>

AttachedFile::AttachedFile(Database &db, const QString &path, const QString &alias)
    : m_db(db), m_alias(alias)
{
    // attaching a missing file would create an empty one
    if (!QFile::exists(path))
        throw StorageError(QStringLiteral("missing file %1").arg(path));
    m_db.attach(path, alias);
}

AttachedFile::~AttachedFile()
{
    try {
        m_db.detach(m_alias);
    } catch (...) {
        // the connection stays usable; the alias is dropped when it closes
    }
}
