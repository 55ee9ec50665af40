/*
 * Manages the dated whole-folder backup archives in the backup folder: names for them, listing
 * newest first, the keep count read from a small settings file, and making a new one followed by
 * pruning. make clears hidden leftovers of an interrupted run, writes the archive under a fresh
 * name through FolderArchive::write, and prunes only after that returns, so a throw from the write
 * leaves every earlier archive in place. Order everywhere comes from the stamp and suffix parsed
 * from the file name, not from file times.
 */
#include "backup/BackupGenerations.h"

#include "backup/BackupFailure.h"
#include "backup/FolderBackupTexts.h"
#include "common/Calendar.h"
#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QRegularExpression &namePattern()
{
    // Group 1 is the fixed-width date and six-digit time stamp; group 2 is the optional number
    // added for a second backup within one second.
    static const QRegularExpression pattern(QStringLiteral("^DOLVIRA-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?\\.sqlar$"));
    return pattern;
}

// Sorts as time does: the stamp, then the number added to a second backup within one second.
std::pair<QString, int> orderKey(const QString &fileName)
{
    const QRegularExpressionMatch match = namePattern().match(fileName);
    // Pairs compare the stamp first, as text, which sorts by time because every field is
    // zero-padded, then the suffix: no suffix counts as 0 and sorts before "-2".
    return {match.captured(1), match.captured(2).isEmpty() ? 0 : match.captured(2).toInt()};
}

QString readableSize(qint64 bytes)
{
    // 1,572,864 bytes shows as "1.5" megabytes; below one megabyte kilobytes are rounded up, so
    // 1025 bytes gives 2 and 0 gives 0.
    if (bytes >= 1024 * 1024)
        return QStringLiteral("%1 مگابايت").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    return QStringLiteral("%1 كيلوبايت").arg((bytes + 1023) / 1024);
}

} // namespace

QString BackupGenerations::Generation::description() const
{
    // Without a readable manifest only the file name is shown, with the unreadable text.
    if (!manifest)
        return FolderBackupTexts::Unreadable.arg(fileName);
    // The list span is left out when the archive holds no monthly lists.
    const QString span = manifest->listCount > 0 ? FolderBackupTexts::ListSpan.arg(manifest->firstList, manifest->lastList) : QString();
    return FolderBackupTexts::Contents.arg(manifest->createdSolar, readableSize(size)).arg(manifest->listCount).arg(span).arg(manifest->employees);
}

BackupGenerations::BackupGenerations(const DataPaths &paths)
    : m_paths(paths)
{
}

QString BackupGenerations::settingsFile() const
{
    return m_paths.backupDir() + QStringLiteral("/GENERATIONS.INI");
}

// A missing or unreadable file, or one without an acceptable line, gives DefaultKeep; the first
// "keep=" value within 1..MostKept wins, and out-of-range values are skipped in favour of later
// lines.
int BackupGenerations::keep() const
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return DefaultKeep;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith("keep="))
            continue;
        bool ok = false;
        // mid(5) drops the five characters of "keep=".
        const int count = trimmed.mid(5).trimmed().toInt(&ok);
        if (ok && count >= 1 && count <= MostKept)
            return count;
    }
    return DefaultKeep;
}

bool BackupGenerations::setKeep(int count, QString *error)
{
    // The same range keep() accepts, so a value written here is read back; error receives the
    // refused number.
    if (count < 1 || count > MostKept) {
        if (error)
            *error = QString::number(count);
        return false;
    }
    // The backup folder may not exist yet; on failure error names the folder.
    if (!QDir().mkpath(m_paths.backupDir())) {
        if (error)
            *error = m_paths.backupDir();
        return false;
    }
    // The whole file is replaced, so any other lines it held are lost.
    return AtomicFile::write(settingsFile(), QByteArray("# how many whole-folder backups DATA/BACK keeps\nkeep=") + QByteArray::number(count) + '\n', error);
}

bool BackupGenerations::isGenerationName(const QString &fileName)
{
    return namePattern().match(fileName).hasMatch();
}

QString BackupGenerations::freeName(const QString &folder, const QDateTime &now)
{
    const QString stamp = QStringLiteral("DOLVIRA-") + Calendar::FileStamp(now);
    // within one second: a number above every one taken, so that names keep the order of time
    int taken = 0;
    // The glob also catches other names starting with the stamp; only names that fully match the
    // pattern with exactly this stamp count.
    for (const QString &name : QDir(folder).entryList({stamp + QStringLiteral("*.sqlar")}, QDir::Files)) {
        const auto [nameStamp, number] = orderKey(name);
        if (isGenerationName(name) && QStringLiteral("DOLVIRA-") + nameStamp == stamp)
            taken = std::max(taken, std::max(number, 1));
    }
    return taken == 0 ? stamp + QStringLiteral(".sqlar") : stamp + QStringLiteral("-%1.sqlar").arg(taken + 1);
}

QStringList BackupGenerations::namesNewestFirst() const
{
    QStringList names;
    for (const QString &name : QDir(m_paths.backupDir()).entryList({QStringLiteral("DOLVIRA-*.sqlar")}, QDir::Files))
        if (isGenerationName(name))
            names << name;
    // Newest first, because the comparison is reversed.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return orderKey(a) > orderKey(b); });
    return names;
}

std::vector<BackupGenerations::Generation> BackupGenerations::list() const
{
    std::vector<Generation> generations;
    for (const QString &name : namesNewestFirst()) {
        Generation generation;
        generation.fileName = name;
        generation.path = m_paths.backupDir() + u'/' + name;
        generation.size = QFileInfo(generation.path).size();
        // manifest stays empty when the archive cannot be read, with the cause in problem.
        generation.manifest = FolderArchive::readManifest(generation.path, &generation.problem);
        generations.push_back(std::move(generation));
    }
    return generations;
}

BackupGenerations::Made BackupGenerations::make(const Progress &progress) const
{
    const QString folder = m_paths.backupDir();
    if (!QDir().mkpath(folder))
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(folder));
    // what a backup killed earlier left here: only this program's own hidden working files
    const QDir dir(folder);
    // Only hidden working folders and partial archives named by these patterns are removed; other
    // files in the folder are left alone.
    for (const QString &left : dir.entryList({QStringLiteral(".dolvira-backup-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(folder + u'/' + left).removeRecursively();
    for (const QString &left : dir.entryList({QStringLiteral(".DOLVIRA-*.sqlar.*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder + u'/' + left);

    Made made;
    // Stamped with local time; freeName keeps the new name clear of any archive from the same
    // second.
    made.path = folder + u'/' + freeName(folder, QDateTime::currentDateTime());
    made.manifest = FolderArchive::write(m_paths, made.path, progress);
    // Listed again after writing, so the new archive counts among the kept ones and positions kept
    // onwards are the oldest.
    const QStringList names = namesNewestFirst();
    const int kept = keep();
    for (int i = kept; i < names.size(); ++i) {
        const QString old = folder + u'/' + names[i];
        // The new archive is never removed, even if it sorts among the oldest; a failed removal is
        // left in place and not listed in removed.
        if (old != made.path && QFile::remove(old))
            made.removed << old;
    }
    // Flushes the folder's entries so the new name and the removals are recorded on disk.
    AtomicFile::syncDirectory(folder);
    return made;
}
