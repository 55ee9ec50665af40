#include "family/PictureChooser.h"

#include <QDir>
#include <QStorageInfo>

PictureChooser::PictureChooser()
    : m_folder(QDir::homePath())
{
}

QStringList PictureChooser::drives()
{
    QStringList result{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !result.contains(volume.rootPath()))
            result << volume.rootPath();
    return result;
}

QString PictureChooser::driveOf(const QString &folder, const QStringList &drives)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QString best;
    qsizetype bestLength = -1;
    for (const QString &drive : drives) {
        const QString root = QDir::cleanPath(QDir(drive).absolutePath());
        // "/home/a" contains "/home/a/b" but not "/home/ab"
        const bool contains = path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
        if (contains && root.size() > bestLength) {
            best = drive;
            bestLength = root.size();
        }
    }
    return best;
}

void PictureChooser::setFolder(const QString &folder)
{
    m_folder = QDir(folder).absolutePath();
    m_file.clear();
}

QStringList PictureChooser::folders() const
{
    return QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

QStringList PictureChooser::files() const
{
    QDir dir(m_folder);
    dir.setNameFilters({QStringLiteral("*.jpg")});
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    return dir.entryList();
}

QString PictureChooser::result() const
{
    // a one-letter name is the list's own placeholder, not a choice
    if (m_file.size() <= 1)
        return {};
    return QDir(m_folder).filePath(m_file);
}
