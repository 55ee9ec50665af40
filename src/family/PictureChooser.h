#pragma once

#include <QString>
#include <QStringList>

// The picture chooser's state: a drive (here: a mounted volume, the file-system root or the
// home folder), a folder on it, the picture files of that folder and the chosen file.
class PictureChooser
{
public:
    // Opens on the folder a picture was last chosen from, else the home folder.
    PictureChooser();

    // The folder a new chooser opens on: the one remembered in this machine's user settings
    // while it exists, else the home folder.
    static QString startFolder();
    // Name patterns of every picture format this program reads ("*.jpg", "*.png", …).
    static QStringList nameFilters();

    // Mounted volumes' roots, the file-system root and the home folder, without repeats.
    static QStringList drives();
    // The drive a folder lies on: the longest of the drives that contains it (empty when none).
    static QString driveOf(const QString &folder, const QStringList &drives);

    const QString &folder() const { return m_folder; }
    // Points the folder list at a drive or folder; the file choice is cleared.
    void setFolder(const QString &folder);
    // Sub-folders of the current folder (names), sorted.
    QStringList folders() const;
    // Picture files of the current folder (any format the program reads, any letter case), sorted.
    QStringList files() const;

    void chooseFile(const QString &name) { m_file = name; }
    const QString &chosenFile() const { return m_file; }
    // The full path of the chosen file, or empty when no file is chosen.
    QString result() const;
    // Keeps the chosen file's folder for the next chooser; nothing when no file is chosen.
    void rememberFolder() const;

private:
    QString m_folder;
    QString m_file;
};
