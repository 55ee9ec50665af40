/*
 * Replaces the whole data folder with the contents of a verified archive, which is extracted and
 * checked in a sibling folder before it takes DATA's place. run tidies any earlier interrupted
 * restore, verifies the archive, and extracts it into a staging folder marked as unfinished. It
 * then brings the databases up to date, switches the mark to ready, swaps the folder with DATA,
 * and completes by keeping the old folder under a before-restore name with the backups moved
 * across. After a crash, finishInterrupted reads these marks and names to decide whether a staging
 * folder is put in place, completed or deleted.
 */
#include "backup/FolderRestore.h"

#include "backup/BackupFailure.h"
#include "backup/FolderBackupTexts.h"
#include "common/Calendar.h"
#include "storage/AtomicFile.h"
#include "storage/BaseSchema.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/FileSchemas.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace FolderRestore {

namespace {

// In a folder being filled: not yet complete, so this program's own unfinished work.
const QString StagingMark = QStringLiteral(".dolvira-restore-staging");
// In a complete folder about to take DATA's place, and in DATA until the restore is finished.
const QString ReadyMark = QStringLiteral(".dolvira-restore-ready");
// A staging folder is root/DATA.restore-<stamp>, and keptName gives DATA.before-restore-<stamp>
// for the same stamp. The stamp written into the marks is what links the two.
const QString StagingPrefix = QStringLiteral("DATA.restore-");

QString stagingName(const QString &stamp)
{
    return StagingPrefix + stamp;
}

bool renamePath(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString systemError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

// Appends -2, -3 and so on to the time stamp until neither the staging name nor the kept name for
// it exists. Two restores with the same stamp therefore get different folders.
QString newStamp(const QString &root)
{
    const QString stamp = Calendar::FileStamp(QDateTime::currentDateTime());
    QString unique = stamp;
    for (int n = 2; QFileInfo::exists(root + u'/' + stagingName(unique)) || QFileInfo::exists(root + u'/' + keptName(unique)); ++n)
        unique = stamp + QStringLiteral("-%1").arg(n);
    return unique;
}

// DATA and the other folder change places: in one step where the file system can (so DATA is
// never missing), else by two renames.
bool exchange(const QString &root, const QString &other, const QString &parkOldAt, QString *error)
{
    // renameat2 with RENAME_EXCHANGE swaps the two names in one step. The old data then sits under
    // other's name and is moved on to parkOldAt.
    const QString data = root + QStringLiteral("/DATA");
    if (::renameat2(AT_FDCWD, QFile::encodeName(other).constData(), AT_FDCWD, QFile::encodeName(data).constData(), RENAME_EXCHANGE) == 0) {
        AtomicFile::syncDirectory(root);
        renamePath(other, parkOldAt); // if this fails, finishInterrupted names it later
        AtomicFile::syncDirectory(root);
        return true;
    }
    // EINVAL, ENOSYS and EOPNOTSUPP mean the kernel or file system cannot exchange, so the
    // two-rename path is tried instead. Any other errno ends with the system's text.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        *error = systemError();
        return false;
    }
    if (!renamePath(data, parkOldAt)) {
        *error = systemError();
        return false;
    }
    // Between these two renames DATA does not exist, which is the state finishInterrupted repairs
    // by moving a ready folder into place.
    if (!renamePath(other, data)) {
        *error = systemError();
        // Moves the old folder back, so a failed second rename leaves DATA as it was.
        renamePath(parkOldAt, data);
        AtomicFile::syncDirectory(root);
        return false;
    }
    AtomicFile::syncDirectory(root);
    return true;
}

// After the swap: the replaced folder under its kept name, the backups moved across, the mark gone.
void complete(const DataPaths &paths, const QString &stamp, QStringList *done)
{
    const QString root = paths.root();
    const QString kept = root + u'/' + keptName(stamp);
    const QString parked = root + u'/' + stagingName(stamp);
    // The parked folder gets the kept name only if it carries no mark, meaning it is the old DATA
    // and not a staging folder, and only if the kept name is free.
    if (QFileInfo(parked).isDir() && !QFileInfo::exists(parked + u'/' + StagingMark) && !QFileInfo::exists(parked + u'/' + ReadyMark)
        && !QFileInfo::exists(kept))
        renamePath(parked, kept);
    const QString backups = paths.backupDir();
    const QString keptBackups = kept + QStringLiteral("/BACK");
    // The backups move across only when the new DATA has none of its own, which is normal because
    // the archive never contains DATA/BACK.
    if (!QFileInfo::exists(backups) && QFileInfo(keptBackups).isDir() && renamePath(keptBackups, backups) && done)
        *done << keptBackups + QStringLiteral(" -> ") + backups;
    QDir().mkpath(backups);
    // ReadyMark is removed last. While it remains in DATA, finishInterrupted runs complete again
    // with the stamp it holds.
    QFile::remove(paths.dataDir() + u'/' + ReadyMark);
    AtomicFile::syncDirectory(paths.dataDir());
    AtomicFile::syncDirectory(root);
}

// Brings each database of the restored tree to this program's tables as opening does; a newer
// file or one that is not ours is refused.
void bringUpToDate(const QString &dataDir, const ArchiveManifest &manifest)
{
    for (const ArchiveManifest::File &file : manifest.files) {
        if (!file.database)
            continue;
        // mid(5) drops the five characters of DATA/.
        const QString relative = file.path.mid(5);
        const QString folder = QFileInfo(relative).path();
        std::optional<SchemaVersion> version;
        std::vector<TableDef> tables;
        // BASE.MDB gets the base schema. MonthList.MDB, WHITE/MonthList.MDB and every database
        // directly in LISTS get the month schema. Any other database is left as it is.
        if (relative.compare(QStringLiteral("BASE.MDB"), Qt::CaseInsensitive) == 0) {
            version = SchemaVersion::base();
            tables = BaseSchema::tables();
        } else if (relative.compare(QStringLiteral("MonthList.MDB"), Qt::CaseInsensitive) == 0
                   || relative.compare(QStringLiteral("WHITE/MonthList.MDB"), Qt::CaseInsensitive) == 0
                   || folder.compare(QStringLiteral("LISTS"), Qt::CaseInsensitive) == 0) {
            version = SchemaVersion::monthFile();
            tables = MonthSchema::tables();
        }
        if (!version)
            continue;
        const QString path = dataDir + u'/' + relative;
        Database db(path, Database::Mode::ReadWrite);
        const auto ours = [&tables](Database &opened) { return TableSchema::difference(opened, tables).isEmpty(); };
        const SchemaVersion::Outcome outcome = version->bringUpToDate(db, ours);
        // A file is refused when it is not ours, or when its version is already current but its
        // tables still differ from the expected ones.
        if (outcome == SchemaVersion::Outcome::NotOurs || (outcome == SchemaVersion::Outcome::Same && !ours(db)))
            throw BackupFailure(FolderBackupTexts::NotOurs.arg(file.path));
    }
}

} // namespace

QString keptName(const QString &stamp)
{
    return QStringLiteral("DATA.before-restore-") + stamp;
}

QStringList finishInterrupted(const DataPaths &paths)
{
    QStringList done;
    const QString root = paths.root();
    const QString data = paths.dataDir();
    const QStringList staged = QDir(root).entryList({StagingPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    // With no DATA present, the first staging folder carrying ReadyMark is moved into place. A
    // folder marked only as staging is never used.
    if (!QFileInfo::exists(data)) {
        // killed between the two renames: the complete folder goes into place
        for (const QString &name : staged)
            if (QFileInfo::exists(root + u'/' + name + u'/' + ReadyMark) && renamePath(root + u'/' + name, data)) {
                done << root + u'/' + name + QStringLiteral(" -> ") + data;
                break;
            }
    }
    // A DATA that holds ReadyMark was swapped in but not completed. The mark's content is the
    // stamp that names the parked and kept folders.
    QFile mark(data + u'/' + ReadyMark);
    if (mark.open(QIODevice::ReadOnly)) {
        const QString stamp = QString::fromUtf8(mark.readAll()).trimmed();
        mark.close();
        complete(paths, stamp, &done);
        done << keptName(stamp);
    }
    // a folder never swapped in: this program's own unfinished work; so is one killed before its
    // mark was in place, which holds nothing but that mark's temporary file
    for (const QString &name : QDir(root).entryList({StagingPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = root + u'/' + name;
        const QStringList inside = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const bool marked = inside.contains(StagingMark) || inside.contains(ReadyMark);
        const bool unbegun = std::all_of(inside.begin(), inside.end(), [](const QString &entry) {
            return entry.startsWith(u'.' + StagingMark);
        });
        // A staging folder is removed if it carries either mark, or if every entry in it starts
        // with a dot plus StagingMark, which is also true for an empty folder. An unmarked folder
        // with other contents may be a parked old DATA and is left alone.
        if ((marked || unbegun) && QDir(folder).removeRecursively())
            done << folder;
    }
    return done;
}

QString run(const DataPaths &paths, const QString &archive, DataLink *link, const Progress &progress)
{
    // Leftovers are tidied first, so newStamp and the swap start from a clean root.
    finishInterrupted(paths);
    const QString root = paths.root();
    const QString data = paths.dataDir();
    // verify fills the first half of the progress and extract the second. With a total of 100,
    // verify at 30 shows 30 of 200, and extract at 30 shows 130 of 200.
    const ArchiveManifest manifest = FolderArchive::verify(archive, [&progress](int64_t done, int64_t total) {
        if (progress)
            progress(done, total * 2);
    });

    const QString stamp = newStamp(root);
    const QString staging = root + u'/' + stagingName(stamp);
    // StagingMark is written before anything is extracted, so a crash during extraction leaves a
    // folder that finishInterrupted deletes.
    if (!QDir().mkpath(staging) || !AtomicFile::write(staging + u'/' + StagingMark, stamp.toUtf8()))
        throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(staging));
    try {
        FolderArchive::extract(archive, manifest, staging, [&progress](int64_t done, int64_t total) {
            if (progress)
                progress(total + done, total * 2);
        });
        bringUpToDate(staging, manifest);
        // ReadyMark is written before StagingMark is removed, so the staging folder always carries
        // at least one mark and is never mistaken for a parked old DATA.
        if (!AtomicFile::write(staging + u'/' + ReadyMark, stamp.toUtf8()) || !QFile::remove(staging + u'/' + StagingMark))
            throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(staging));
        AtomicFile::syncDirectory(staging);
    } catch (const BackupFailure &) {
        QDir(staging).removeRecursively();
        throw;
    } catch (const StartupError &newer) {
        QDir(staging).removeRecursively();
        throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(newer.text()));
    } catch (const StorageError &failure) {
        QDir(staging).removeRecursively();
        throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(failure.message()));
    }

    // The connection is closed before the swap so no database stays open inside the folder being
    // moved.
    if (link)
        link->close();
    const bool hadData = QFileInfo(data).isDir();
    const QString kept = root + u'/' + keptName(stamp);
    QString error;
    // Without a previous DATA, a plain rename is enough and nothing is kept.
    const bool swapped = hadData ? exchange(root, staging, kept, &error) : renamePath(staging, data);
    if (!swapped) {
        if (error.isEmpty())
            error = systemError();
        QDir(staging).removeRecursively();
        if (link)
            link->open();
        throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(error + QStringLiteral(":\n") + data));
    }
    // Moves the old folder to its kept name, carries the backups across and removes ReadyMark from
    // the new DATA.
    complete(paths, stamp, nullptr);
    if (link) {
        try {
            // If the restored folder fails to open, the backups go back into the kept folder and
            // exchange makes the kept folder DATA again. The restored folder is parked under the
            // staging name and deleted, and the link is reopened on whatever DATA now is.
            link->open();
        } catch (const StartupError &failure) {
            // the restored folder does not open as the program's: the replaced one goes back
            if (hadData) {
                renamePath(paths.backupDir(), kept + QStringLiteral("/BACK"));
                QString ignored;
                exchange(root, kept, staging, &ignored);
                QDir(staging).removeRecursively();
            }
            link->open();
            throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(failure.text()));
        }
    }
    // Returns the kept folder's path, or an empty string when there was no data folder to keep.
    return hadData ? kept : QString();
}

} // namespace FolderRestore
