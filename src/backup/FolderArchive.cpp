/*
 * Packs the data folder into one SQLite archive and unpacks it again. write walks the folder with
 * collect and stores each entry through addEntry inside one transaction: a database goes in as a
 * fresh SQLite copy, any other file as its raw bytes. It then appends a JSON manifest of sizes and
 * SHA-256 digests, and verify rereads the finished file before AtomicFile::replace puts it in
 * place. verify and extract accept only members the manifest names and whose digest matches, and
 * safeName keeps every extracted path below the target folder. Progress is reported as done of
 * total, and write counts its own check as the second half.
 */
#include "backup/FolderArchive.h"

#include "backup/BackupFailure.h"
#include "backup/FolderBackupTexts.h"
#include "backup/OrganisationStore.h"
#include "common/Calendar.h"
#include "common/ProgramVersion.h"
#include "payroll/HistoryStore.h"
#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/IntegrityCheck.h"
#include "storage/SchemaVersion.h"
#include "storage/SqlArchive.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/time.h>

namespace FolderArchive {

namespace {

// Every member name starts with this prefix. extract strips exactly Prefix.size() characters to
// map a member back under dataDir, so DATA/BASE.MDB becomes dataDir/BASE.MDB.
const QString Prefix = QStringLiteral("DATA/");

// One item found by collect, either a file or a folder, together with the size, modification time
// and mode that are stored with it in the archive.
struct Entry
{
    QString relative;   // below DATA
    bool directory = false;
    qint64 size = 0;
    qint64 mtime = 0;
    int mode = SqlArchive::FileMode;
};

// The file's type and permission bits, so that a restored file is as readable to the clerks
// sharing the folder as the original was.
int modeOf(const QString &path, int fallback)
{
    // If stat fails, the caller's default mode is stored instead of the file's own.
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return fallback;
    // Keeps the file-type bits and the twelve permission bits (07777: setuid, setgid, sticky, and
    // read/write/execute for owner, group and others). Everything else in st_mode is dropped.
    return int(info.st_mode & (S_IFMT | 07777));
}

// Only the permission bits go to chmod. A time of zero or less leaves the time the write has just
// set. The results of both calls are ignored, so a failure here does not fail the restore.
void restoreModeAndTime(const QString &path, int mode, qint64 mtime)
{
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode & 07777));
    if (mtime > 0) {
        // utimes takes the access time and then the modification time. Both are set to the stored
        // seconds with zero microseconds.
        const struct timeval times[2] = {{time_t(mtime), 0}, {time_t(mtime), 0}};
        ::utimes(QFile::encodeName(path).constData(), times);
    }
}

// Produces the digest as 64 lowercase hex characters, the form that is kept in the manifest and
// compared by verify and extract.
QString digestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Copies that a restore, an upgrade or the list folder's recovery set aside, and SQLite's own
// side files: none of them is the organisation's current data.
bool setAside(const QString &name)
{
    // The three suffix tests ignore case, but the two marker tests do not. For example,
    // BASE.MDB-journal and BASE.MDB-WAL are skipped, and so is any name containing
    // .before-restore.
    return name.endsWith(QStringLiteral("-journal"), Qt::CaseInsensitive) || name.endsWith(QStringLiteral("-wal"), Qt::CaseInsensitive)
           || name.endsWith(QStringLiteral("-shm"), Qt::CaseInsensitive) || name.contains(QStringLiteral(".before-restore"))
           || name.contains(QStringLiteral(".before-upgrade-from-"));
}

// Recursively appends entries in name order, always putting a folder before its contents, so write
// adds each directory before the files inside it. relative is empty at the top level.
void collect(const QString &dataDir, const QString &relative, const QString &backupDir, std::vector<Entry> &entries)
{
    const QDir dir(relative.isEmpty() ? dataDir : dataDir + u'/' + relative);
    // no Hidden: a leftover of a killed run is never data
    const QFileInfoList found = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : found) {
        const QString name = relative.isEmpty() ? info.fileName() : relative + u'/' + info.fileName();
        if (setAside(info.fileName()))
            continue;
        // When a folder is skipped, nothing below it is collected either, because recursion
        // happens only for folders that are kept.
        if (info.isDir()) {
            // the backups are not backed up, and month files lie directly in LISTS: a folder there was set aside
            if (QDir::cleanPath(info.absoluteFilePath()) == QDir::cleanPath(backupDir)
                || relative.compare(QStringLiteral("LISTS"), Qt::CaseInsensitive) == 0)
                continue;
            // A folder's size stays 0, so the total that write computes counts only the bytes of
            // files.
            entries.push_back({name, true, 0, info.lastModified().toSecsSinceEpoch(), modeOf(info.absoluteFilePath(), SqlArchive::DirectoryMode)});
            collect(dataDir, name, backupDir, entries);
        } else if (info.isFile()) {
            entries.push_back({name, false, info.size(), info.lastModified().toSecsSinceEpoch(), modeOf(info.absoluteFilePath(), SqlArchive::FileMode)});
        }
    }
}

// Reads the whole file. Because readAll can stop short on an error, the error state is checked
// after it too, and either failure throws with the system's message and the path.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BackupFailure(file.errorString() + QStringLiteral(":\n") + path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw BackupFailure(file.errorString() + QStringLiteral(":\n") + path);
    return bytes;
}

// Formats the day from Calendar::ComputeToday and the local clock time, zero-padded. For example,
// year 5, month 7, day 3 at 09:05:00 gives 0005/07/03 09:05:00.
QString solarStamp(const QDateTime &local)
{
    const Calendar::SolarDate day = Calendar::ComputeToday(local.date());
    return QStringLiteral("%1/%2/%3 %4")
        .arg(day.year, 4, 10, QChar(u'0'))
        .arg(day.month, 2, 10, QChar(u'0'))
        .arg(day.day, 2, 10, QChar(u'0'))
        .arg(local.time().toString(QStringLiteral("HH:mm:ss")));
}

// A member's name may only lead below DATA: never up, never to an absolute path.
bool safeName(const QString &name)
{
    // A name must start with DATA/ and contain no backslash or NUL. After that, each
    // slash-separated part must be non-empty and must not be . or .. — so DATA/LISTS/x.MDB passes,
    // while DATA/../x and DATA//x fail. An absolute path already fails the prefix test.
    if (!name.startsWith(Prefix) || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(u'/');
    for (const QString &part : parts)
        if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral(".."))
            return false;
    return true;
}

// A database is copied through copyInto into a scratch file, and the copy's bytes are what get
// stored. Any other file is read as it is. The size and digest in the manifest are taken from the
// stored bytes, not from the live file.
void addEntry(SqlArchive &archive, const Entry &entry, const QString &dataDir, QTemporaryDir &scratch, ArchiveManifest &manifest)
{
    const QString live = dataDir + u'/' + entry.relative;
    ArchiveManifest::File file{Prefix + entry.relative, 0, {}, isDatabaseFile(live), 0};
    QByteArray bytes;
    if (file.database) {
        const QString copyPath = scratch.filePath(QStringLiteral("copy.db"));
        // Removed first so the copy always starts as a new file, even if an earlier entry that
        // threw left its copy behind.
        QFile::remove(copyPath);
        {
            // read-write only so that SQLite settles a journal an interrupted write left
            Database source(live, Database::Mode::ReadWrite);
            Database copy(copyPath, Database::Mode::Create);
            source.copyInto(copy);
            // The schema version is read from the copy, so it matches the bytes that are stored.
            file.schemaVersion = SchemaVersion::recorded(copy);
            // Only BASE.MDB fills the manifest's summary: organisation, enabled employees, list
            // count, and first and last year/month. readManifest lets a list of backups show this
            // summary without opening any database.
            if (entry.relative.compare(QStringLiteral("BASE.MDB"), Qt::CaseInsensitive) == 0) {
                manifest.baseSchemaVersion = file.schemaVersion;
                manifest.organisation = OrganisationStore::name(copy);
                manifest.employees = OrganisationStore::enabledEmployees(copy);
                const std::vector<ListEntry> lists = HistoryStore::entries(copy);
                manifest.listCount = int(lists.size());
                if (!lists.empty()) {
                    manifest.firstList = QStringLiteral("%1/%2").arg(lists.front().Year).arg(lists.front().Month);
                    manifest.lastList = QStringLiteral("%1/%2").arg(lists.back().Year).arg(lists.back().Month);
                }
            }
        }
        // The inner block has already destroyed both Database objects, so the copy is closed
        // before its bytes are read.
        bytes = readWhole(copyPath);
        QFile::remove(copyPath);
    } else {
        bytes = readWhole(live);
    }
    file.size = bytes.size();
    file.sha256 = digestOf(bytes);
    archive.addFile(file.path, bytes, entry.mtime, entry.mode);
    manifest.files.push_back(file);
}

} // namespace

// True only when the first 16 bytes equal SQLite's header string including its trailing NUL. A
// file that cannot be opened, or is shorter than 16 bytes, counts as not a database.
bool isDatabaseFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

ArchiveManifest write(const DataPaths &paths, const QString &target, const Progress &progress)
{
    const QString dataDir = paths.dataDir();
    // Without BASE.MDB, the backup is refused before anything is written.
    if (!QFileInfo(paths.baseDatabase()).isFile())
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(paths.baseDatabase()));
    const QString folder = QFileInfo(target).absolutePath();
    // The target's folder must already exist, because the scratch folder and the temporary archive
    // are created in it.
    if (!QFileInfo(folder).isDir())
        throw BackupFailure(FolderBackupTexts::BadDestination.arg(folder));
    std::vector<Entry> entries;
    // The entry list is fixed before writing starts, so total does not change and files added
    // during the run are not part of this backup.
    collect(dataDir, {}, paths.backupDir(), entries);
    qint64 total = 0;
    for (const Entry &entry : entries)
        total += entry.size;

    // QTemporaryDir replaces the X's with random characters and deletes the folder and its
    // contents when write returns or throws.
    QTemporaryDir scratch(folder + QStringLiteral("/.dolvira-backup-XXXXXX"));
    if (!scratch.isValid())
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(scratch.errorString() + QStringLiteral(":\n") + folder));
    ArchiveManifest manifest;
    manifest.programVersion = QString::fromLatin1(ProgramVersion::Text);
    const QDateTime now = QDateTime::currentDateTime();
    manifest.createdUtc = now.toUTC().toString(Qt::ISODate);
    manifest.createdSolar = solarStamp(now);

    QString error;
    bool replaced = false;
    try {
        // The lambda receives a temporary path. A StorageError or BackupFailure thrown from it is
        // caught below and rethrown with the clerk's text; a false result without an exception
        // leaves its reason in error.
        replaced = AtomicFile::replace(target, [&](const QString &path) {
            {
                SqlArchive archive = SqlArchive::create(path);
                // One transaction holds every member and is committed only after the manifest, so
                // the archive gets either all members or none.
                Transaction transaction(archive.database());
                qint64 done = 0;
                for (const Entry &entry : entries) {
                    if (entry.directory) {
                        archive.addDirectory(Prefix + entry.relative, entry.mtime);
                        continue;
                    }
                    addEntry(archive, entry, dataDir, scratch, manifest);
                    done += entry.size;
                    if (progress)
                        progress(done, total * 2);   // the second half is the check
                }
                // The manifest goes in last because addEntry fills its file list and summary while
                // the entries are being stored.
                archive.addFile(ArchiveManifest::MemberName, manifest.toJson(), now.toSecsSinceEpoch());
                transaction.commit();
            }
            // Runs after the archive and its transaction are closed, so it reads what was actually
            // written. Its progress is shifted by total: with a total of 100 and the check at 40,
            // the caller sees 140 of 200.
            verify(path, [&progress, total](int64_t done, int64_t) {
                if (progress)
                    progress(total + done, total * 2);
            });
            // The file is flushed to disk before AtomicFile::replace renames it over target.
            if (!AtomicFile::syncFile(path))
                throw BackupFailure(path);
        }, &error);
    } catch (const StorageError &failure) {
        // Lower-level failures are rethrown wrapped in the BackupFailed text, which tells the
        // clerk that earlier backups are untouched.
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(failure.message()));
    } catch (const BackupFailure &failure) {
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(failure.text()));
    }
    if (!replaced)
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(error + QStringLiteral(":\n") + target));
    return manifest;
}

// Opens the archive and parses only the manifest member. problem gets the NotArchive text when
// fromJson yields nothing; when opening or reading throws, the storage message is added on a new
// line.
std::optional<ArchiveManifest> readManifest(const QString &archive, QString *problem)
{
    try {
        SqlArchive opened = SqlArchive::open(archive);
        std::optional<ArchiveManifest> manifest = ArchiveManifest::fromJson(opened.read(ArchiveManifest::MemberName));
        if (!manifest && problem)
            *problem = FolderBackupTexts::NotArchive.arg(archive);
        return manifest;
    } catch (const StorageError &failure) {
        if (problem)
            *problem = FolderBackupTexts::NotArchive.arg(archive) + u'\n' + failure.message();
        return std::nullopt;
    }
}

ArchiveManifest verify(const QString &archive, const Progress &progress)
{
    if (!QFileInfo(archive).isFile())
        throw BackupFailure(FolderBackupTexts::NoArchive.arg(archive));
    QString problem;
    std::optional<ArchiveManifest> manifest = readManifest(archive, &problem);
    if (!manifest)
        throw BackupFailure(problem);
    QString member;
    try {
        SqlArchive opened = SqlArchive::open(archive);
        // SQLite's own integrity check of the archive database runs before any member is read.
        if (!IntegrityCheck::passes(opened.database()))
            throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, QStringLiteral("integrity_check")));
        QSet<QString> listed;
        // Each manifest path must be safe and appear only once, so no file can be listed twice or
        // point outside DATA.
        for (const ArchiveManifest::File &file : manifest->files) {
            if (!safeName(file.path) || listed.contains(file.path))
                throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, file.path));
            listed.insert(file.path);
        }
        // Each stored member other than the manifest must either be a listed file or be a folder
        // with a safe name. This means the archive holds nothing that extract would not account
        // for.
        for (const SqlArchive::Member &stored : opened.members()) {
            if (stored.name == ArchiveManifest::MemberName)
                continue;
            const bool known = stored.isDirectory() ? safeName(stored.name) : listed.contains(stored.name);
            if (!known)
                throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, stored.name));
        }
        const qint64 total = manifest->totalSize();
        qint64 done = 0;
        for (const ArchiveManifest::File &file : manifest->files) {
            // member remembers the current path, so a StorageError while reading names the member
            // that failed.
            member = file.path;
            const QByteArray bytes = opened.read(file.path);
            // Both the size and the digest must match the manifest; a match on only one of them is
            // not accepted.
            if (bytes.size() != file.size || digestOf(bytes) != file.sha256)
                throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, file.path));
            done += file.size;
            if (progress)
                progress(done, total);
        }
    } catch (const StorageError &failure) {
        throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, member + u' ' + failure.message()));
    }
    return *manifest;
}

// First creates folders from directory members with safe names. Then, for each file in manifest
// order, it checks the digest again, writes the file, reads it back and applies the stored mode
// and time. A failure throws part way and leaves the files already written, so FolderRestore
// extracts into a staging folder that it removes on failure.
void extract(const QString &archive, const ArchiveManifest &manifest, const QString &dataDir, const Progress &progress)
{
    try {
        SqlArchive opened = SqlArchive::open(archive);
        QHash<QString, SqlArchive::Member> members;
        for (const SqlArchive::Member &stored : opened.members()) {
            members.insert(stored.name, stored);
            // A directory member with an unsafe name is still put in the map but no folder is
            // created for it.
            if (stored.isDirectory() && safeName(stored.name) && !QDir().mkpath(dataDir + u'/' + stored.name.mid(Prefix.size())))
                throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(dataDir + u'/' + stored.name.mid(Prefix.size())));
        }
        const qint64 total = manifest.totalSize();
        qint64 done = 0;
        for (const ArchiveManifest::File &file : manifest.files) {
            if (!safeName(file.path))
                throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, file.path));
            const QByteArray bytes = opened.read(file.path);
            if (digestOf(bytes) != file.sha256)
                throw BackupFailure(FolderBackupTexts::Damaged.arg(archive, file.path));
            const QString target = dataDir + u'/' + file.path.mid(Prefix.size());
            QString error;
            if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !AtomicFile::write(target, bytes, &error))
                throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(error + QStringLiteral(":\n") + target));
            // what the disk gives back, not what was handed to it
            QFile written(target);
            if (!written.open(QIODevice::ReadOnly) || digestOf(written.readAll()) != file.sha256)
                throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(FolderBackupTexts::Damaged.arg(target, file.path)));
            // value returns a default-constructed Member when the name is absent from the map.
            const SqlArchive::Member stored = members.value(file.path);
            // A stored mode with none of the read/write/execute bits set would leave the file
            // unusable, so the default file mode is applied instead.
            restoreModeAndTime(target, (stored.mode & 0777) != 0 ? stored.mode : SqlArchive::FileMode, stored.mtime);
            done += file.size;
            if (progress)
                progress(done, total);
        }
    } catch (const StorageError &failure) {
        throw BackupFailure(FolderBackupTexts::RestoreFailed.arg(failure.message()));
    }
}

} // namespace FolderArchive
