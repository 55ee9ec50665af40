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
