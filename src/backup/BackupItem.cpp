/*
 * Maps a backup item to its files: the live database (the base, or the month file MonthFile::path
 * names), a copy with the same file name in the backup folder, and the name used on removable
 * media.
 */
#include "backup/BackupItem.h"

#include "payroll/MonthFile.h"
#include "storage/DataPaths.h"

#include <QFileInfo>

QString BackupItem::livePath(const DataPaths &paths) const
{
    return kind == Kind::Base ? paths.baseDatabase() : MonthFile::path(paths, ListEntry{0, year, month, 0});
}

QString BackupItem::hardDiskCopy(const DataPaths &paths) const
{
    return paths.backupDir() + u'/' + QFileInfo(livePath(paths)).fileName();
}

QString BackupItem::mediumName() const
{
    if (kind == Kind::Base)
        return QStringLiteral("BASE.BAK");
    // The month file's path is built on an empty data folder; only its file name is kept, so the
    // folder does not matter.
    return QFileInfo(livePath(DataPaths(QString()))).fileName();
}
