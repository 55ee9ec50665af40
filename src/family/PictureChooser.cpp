/*
 * Holds the chooser's current folder and chosen file name. The folder and file lists are read from
 * QDir on that folder each time they are asked for, and the file list is filtered by the picture
 * formats QImageReader reports. The folder starts from one stored in QSettings, and rememberFolder
 * stores it back only once result() gives a path. Drives are root paths as strings, and driveOf
 * matches a folder to the longest drive that contains it.
 */
#include "family/PictureChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QStorageInfo>

namespace {

// a folder on this machine, so kept in this machine's user settings, as the program names itself
const QString Organisation = QStringLiteral("Dolvira");
const QString Application = QStringLiteral("Dolvira");
const QString FolderKey = QStringLiteral("pictures/folder");

} // namespace

PictureChooser::PictureChooser()
    : m_folder(startFolder())
{
}

QString PictureChooser::startFolder()
{
    // A stored folder that has since vanished or become unreadable falls back to the home folder.
    const QString remembered = QSettings(Organisation, Application).value(FolderKey).toString();
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir() && QFileInfo(remembered).isReadable())
        return QDir(remembered).absolutePath();
    return QDir::homePath();
}

QStringList PictureChooser::nameFilters()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format).toLower();
    // the program's own photographs are named .JPG, whatever plug-ins are installed
    if (!patterns.contains(QStringLiteral("*.jpg")))
        patterns << QStringLiteral("*.jpg");
    if (!patterns.contains(QStringLiteral("*.jpeg")))
        patterns << QStringLiteral("*.jpeg");
    // Formats whose names differ only in letter case give the same pattern.
    patterns.removeDuplicates();
    return patterns;
}

void PictureChooser::rememberFolder() const
{
    if (!result().isEmpty())
        QSettings(Organisation, Application).setValue(FolderKey, m_folder);
}

QStringList PictureChooser::drives()
{
    // A volume whose root equals the file-system root or the home folder is not listed twice.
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
        // With drives "/" and "/home/a", folder "/home/a/b" lies in both and the longer root wins.
        // When two roots have the same length, the earlier drive stays.
        if (contains && root.size() > bestLength) {
            best = drive;
            bestLength = root.size();
        }
    }
    // The drive is returned as it was listed, not in its cleaned form.
    return best;
}

void PictureChooser::setFolder(const QString &folder)
{
    m_folder = QDir(folder).absolutePath();
    // The chosen name belonged to the old folder.
    m_file.clear();
}

QStringList PictureChooser::folders() const
{
    return QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

QStringList PictureChooser::files() const
{
    QDir dir(m_folder);
    dir.setNameFilters(nameFilters());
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
