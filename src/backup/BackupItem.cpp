#include "backup/BackupItem.h"

#include "storage/DataPaths.h"

#include <QFileInfo>

QString BackupItem::livePath(const DataPaths &paths) const
{
    return kind == Kind::Base ? paths.baseDatabase() : paths.monthFile(year, month);
}

QString BackupItem::hardDiskCopy(const DataPaths &paths) const
{
    return paths.backupDir() + u'/' + QFileInfo(livePath(paths)).fileName();
}

QString BackupItem::mediumName() const
{
    if (kind == Kind::Base)
        return QStringLiteral("BASE.BAK");
    return QFileInfo(DataPaths(QString()).monthFile(year, month)).fileName();
}
