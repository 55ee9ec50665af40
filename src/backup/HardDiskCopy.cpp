#include "backup/HardDiskCopy.h"

#include "backup/BackupFailure.h"
#include "backup/BackupFileCheck.h"
#include "backup/BackupTexts.h"
#include "backup/OrganisationStore.h"
#include "common/Calendar.h"
#include "payroll/HistoryStore.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/FailureCause.h"
#include "storage/FoldedText.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <functional>
#include <cerrno>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace HardDiskCopy {

namespace {

// What SQLite may keep beside a database while it writes; it belongs to that file alone.
const QStringList SideFiles = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool renameFile(const QString &from, const QString &to)
{
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

// A file moves with what SQLite keeps beside it, so that it still opens as it was.
bool renameWithSideFiles(const QString &from, const QString &to)
{
    if (!renameFile(from, to))
        return false;
    for (const QString &side : SideFiles)
        if (QFileInfo::exists(from + side) && !renameFile(from + side, to + side))
            return false;
    return true;
}

void removeWithSideFiles(const QString &path)
{
    QFile::remove(path);
    for (const QString &side : SideFiles)
        QFile::remove(path + side);
}

// Opening the live file lets SQLite roll back a transaction an interrupted write left in
// its journal, so the journal is settled before the file is kept or replaced.
void settleJournal(const QString &live)
{
    if (std::none_of(SideFiles.begin(), SideFiles.end(), [&live](const QString &side) { return QFileInfo::exists(live + side); }))
        return;
    try {
        Database db(live, Database::Mode::ReadWrite);
        SchemaVersion::recorded(db);
    } catch (const StorageError &) {
        // a live file SQLite cannot read keeps its journal: both go aside together
    }
}

// The last kept file takes the date of its content; only the newest few stay.
void rotateKept(const QString &live)
{
    const QString kept = keptBeforeRestore(live);
    const QFileInfo info(kept);
    if (info.isFile()) {
        const QString stem = kept + u'-' + Calendar::FileStamp(info.lastModified());
        QString dated = stem;
        for (int n = 2; QFileInfo::exists(dated); ++n)
            dated = stem + u'-' + QString::number(n);
        renameWithSideFiles(kept, dated);
    }
    const QFileInfo liveInfo(live);
    static const QRegularExpression datedName(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d+))?$"));
    const QString prefix = liveInfo.fileName() + QStringLiteral(".before-restore-");
    QStringList generations;
    for (const QString &name : QDir(liveInfo.absolutePath()).entryList({prefix + u'*'}, QDir::Files | QDir::Hidden))
        if (datedName.match(name.mid(prefix.size())).hasMatch())
            generations << name;
    // newest first: by the stamp, then by the number added within one second
    auto order = [&](const QString &name) {
        const QRegularExpressionMatch match = datedName.match(name.mid(prefix.size()));
        return std::make_pair(match.captured(1), match.captured(2).toInt());
    };
    std::sort(generations.begin(), generations.end(), [&](const QString &a, const QString &b) { return order(a) > order(b); });
    for (int i = KeptRestores - 1; i < generations.size(); ++i)
        removeWithSideFiles(liveInfo.absolutePath() + u'/' + generations[i]);
}

// The replaced live file stays beside it: a hard link costs no copy and keeps the live name
// filled all the time. Where links are not possible (FAT, exFAT, SMB), a consistent copy
// through SQLite; for a file SQLite cannot read, its bytes with its journal.
bool keepBeside(const QString &live, const QString &kept, QString *error)
{
    removeWithSideFiles(kept);
    if (::link(encoded(live).constData(), encoded(kept).constData()) == 0)
        return true;
    try {
        Database source(live, Database::Mode::ReadOnly);
        source.backupTo(kept);
        return true;
    } catch (const StorageError &failure) {
        *error = FailureCause::ofStorage(failure);
    }
    if (!AtomicFile::copy(live, kept, error))
        return false;
    for (const QString &side : SideFiles)
        if (QFileInfo::exists(live + side) && !AtomicFile::copy(live + side, kept + side, error))
            return false;
    return true;
}

// Copies in to out, flushed to disk, and returns the SHA-256 of what was copied.
QByteArray copyWithDigest(QFile &in, QFile &out, const Progress &progress)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const qint64 total = in.size();
    qint64 done = 0;
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty()) {
        hash.addData(block);
        errno = 0;
        if (out.write(block) != block.size())
            throw BackupFailure(BackupTexts::RestoreFailed.arg(FailureCause::ofErrno(errno, out.fileName())));
        done += block.size();
        if (progress)
            progress(done, total);
    }
    if (in.error() != QFile::NoError)
        throw BackupFailure(BackupTexts::RestoreFailed.arg(FailureCause::ofErrno(errno, in.fileName())));
    errno = 0;
    if (!out.flush() || ::fsync(out.handle()) != 0)
        throw BackupFailure(BackupTexts::RestoreFailed.arg(FailureCause::ofErrno(errno, out.fileName())));
    return hash.result().toHex();
}

// A replaced file keeps its mode; a new one follows the umask, as any file the clerk makes.
void takeMode(QFile &copy, const QString &live)
{
    struct stat status;
    mode_t mode = 0;
    if (::stat(encoded(live).constData(), &status) == 0) {
        mode = status.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(copy.handle(), mode);
}

QString liveOrganisation(const DataPaths &paths)
{
    try {
        Database base(paths.baseDatabase(), Database::Mode::ReadOnly);
        return OrganisationStore::name(base);
    } catch (const StorageError &) {
        return {};
    }
}

bool sameName(const QString &a, const QString &b)
{
    return FoldedText::fold(a.simplified()) == FoldedText::fold(b.simplified());
}

// Month files present in the lists folder that the restored base's History does not name.
QStringList listsUnknownTo(Database &restored, const DataPaths &paths)
{
    std::set<std::pair<int, int>> known;
    for (const ListEntry &list : HistoryStore::entries(restored))
        known.insert({list.Year, list.Month});
    static const QRegularExpression monthName(QStringLiteral("^(\\d{1,9})_(\\d{1,2})\\.MDB$"));
    std::set<std::pair<int, int>> unknown;
    for (const QString &name : QDir(paths.listsDir()).entryList(QDir::Files)) {
        const auto match = monthName.match(name);
        if (!match.hasMatch())
            continue;
        const std::pair<int, int> list{match.captured(1).toInt(), match.captured(2).toInt()};
        if (!known.count(list))
            unknown.insert(list);
    }
    QStringList names;
    for (const auto &[year, month] : unknown)
        names << listName(year, month);
    return names;
}

// What is doubtful about a checked copy, for the clerk to accept or not.
QStringList cautionsFor(const QString &copy, const std::optional<BackupAbout> &about, const BackupItem &item,
                        const DataPaths &paths, const RestoreOptions &options)
{
    QStringList cautions;
    if (!about && !options.contentVouchedFor)
        cautions << BackupTexts::NoDigest;
    const QString ours = liveOrganisation(paths);
    QString theirs = about ? about->organisation : QString();
    QStringList unknownLists;
    if (item.kind == BackupItem::Kind::Base) {
        Database restored(copy, Database::Mode::ReadOnly);
        theirs = OrganisationStore::name(restored);
        unknownLists = listsUnknownTo(restored, paths);
    }
    if (!ours.isEmpty() && !theirs.isEmpty() && !sameName(ours, theirs))
        cautions << BackupTexts::OtherOrganisation.arg(theirs, ours);
    if (item.kind == BackupItem::Kind::Month && about && about->kind == BackupItem::Kind::Month
        && (about->year != item.year || about->month != item.month))
        cautions << BackupTexts::OtherList.arg(listName(about->year, about->month), listName(item.year, item.month));
    if (!unknownLists.isEmpty())
        cautions << BackupTexts::ListsNotInBackup.arg(unknownLists.join(QStringLiteral("، ")));
    return cautions;
}

bool startsWith(const QString &path, const QByteArray &head)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(head.size()) == head;
}

// A copy killed while SQLite was writing it: its header is not written yet, but SQLite's
// rollback journal for it lies beside it.
bool interruptedCopy(const QString &path)
{
    static const QByteArray journalMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return startsWith(path + QStringLiteral("-journal"), journalMagic);
}

// The first line of a digest file as BackupAbout writes it.
bool digestLine(const QString &path)
{
    QFile file(path);
    static const QRegularExpression line(QStringLiteral("^[0-9a-f]{64}  "));
    return file.open(QIODevice::ReadOnly) && line.match(QString::fromUtf8(file.readLine(4096))).hasMatch();
}

} // namespace

void clearLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QDir folder(info.absolutePath());
    const QString name = QRegularExpression::escape(info.fileName());
    // the temporary names a backup writes under (AtomicFile's ".NAME.XXXXXX" for the copy and
    // for its digest) and a restore from media assembles under
    const QRegularExpression copyName(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}$").arg(name));
    const QRegularExpression digestName(QStringLiteral("^\\.%1\\.sha256\\.[A-Za-z0-9]{6}$").arg(name));
    const QRegularExpression assemblyName(QStringLiteral("^\\.%1\\.disks-[A-Za-z0-9]{6}$").arg(name));
    for (const QString &left : folder.entryList({u'.' + info.fileName() + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(left);
        const bool empty = QFileInfo(path).size() == 0;
        // a name of ours alone proves nothing: the content must be what we write there too
        if (copyName.match(left).hasMatch() && (empty || startsWith(path, QByteArrayLiteral("SQLite format 3\0")) || interruptedCopy(path)))
            removeWithSideFiles(path);
        else if (digestName.match(left).hasMatch() && (empty || digestLine(path)))
            QFile::remove(path);
        else if (assemblyName.match(left).hasMatch())
            QFile::remove(path);
    }
    // a journal whose database went (removed above, or renamed into place before the kill)
    for (const QString &left : folder.entryList({u'.' + info.fileName() + u'*'}, QDir::Files | QDir::Hidden))
        for (const QString &side : SideFiles)
            if (left.endsWith(side) && copyName.match(left.chopped(side.size())).hasMatch()
                && !QFileInfo::exists(folder.filePath(left.chopped(side.size()))))
                QFile::remove(folder.filePath(left));
}

void backup(Database &source, const QString &target, BackupAbout about, const Progress &progress)
{
    const QString folder = QFileInfo(target).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder))
        throw BackupFailure(BackupTexts::BackupFailed.arg(FailureCause::ofErrno(errno ? errno : ENOTDIR, folder)));
    // what a backup to the same name killed earlier left behind
    clearLeftovers(target);
    QString error;
    bool replaced = false;
    // the previous backup's digest stays named until the new file has taken its place
    const QByteArray previous = QFileInfo(target).isFile() ? BackupAbout::digestOf(target) : QByteArray();
    try {
        replaced = AtomicFile::replace(target, [&](const QString &path) {
            {
                Database copy(path, Database::Mode::ReadWrite);
                source.copyInto(copy, progress);
            }
            const QString problem = BackupFileCheck::problemFor(path, about.kind);
            if (!problem.isEmpty())
                throw BackupFailure(BackupTexts::BackupFailed.arg(problem));
            const QByteArray digest = BackupAbout::digestOf(path);
            if (digest.isEmpty())
                throw BackupFailure(BackupTexts::BackupFailed.arg(path));
            about.digests = QStringList{QString::fromLatin1(digest)};
            BackupAbout both = about;
            if (!previous.isEmpty() && previous != digest)
                both.digests << QString::fromLatin1(previous);
            QString written;
            errno = 0;
            if (!both.write(target, &written))
                throw BackupFailure(BackupTexts::BackupFailed.arg(FailureCause::ofErrno(errno, BackupAbout::pathFor(target))));
        }, &error);
    } catch (const StorageError &failure) {
        throw BackupFailure(BackupTexts::BackupFailed.arg(FailureCause::ofStorage(failure)));
    }
    if (!replaced) {
        const int cause = errno;
        throw BackupFailure(BackupTexts::BackupFailed.arg(cause ? FailureCause::ofErrno(cause, target) : error + QStringLiteral(":\n") + target));
    }
    // the new digest alone; should this fail, the one written above names both files
    QString ignored;
    about.write(target, &ignored);
}

void backup(Database &source, const QString &target, BackupItem::Kind kind, const Progress &progress)
{
    BackupAbout about;
    about.kind = kind;
    backup(source, target, about, progress);
}

void backupFile(const QString &live, const QString &target, const BackupAbout &about, const Progress &progress)
{
    if (!QFileInfo(live).isFile())
        throw BackupFailure(BackupTexts::LiveMissing.arg(live));
    try {
        Database source(live, Database::Mode::ReadOnly);
        backup(source, target, about, progress);
    } catch (const StorageError &failure) {
        throw BackupFailure(BackupTexts::BackupFailed.arg(FailureCause::ofStorage(failure)));
    }
}

QString backupTarget(const QString &given, const BackupItem &item, const DataPaths &paths)
{
    const QString usual = item.hardDiskCopy(paths);
    if (given.isEmpty())
        return usual;
    const QFileInfo givenInfo(given);
    const QString target = givenInfo.isDir() ? QDir(given).filePath(QFileInfo(usual).fileName()) : givenInfo.absoluteFilePath();
    const QFileInfo folder(QFileInfo(target).absolutePath());
    // a folder that is not there is no file name
    if (!givenInfo.isDir() && (given.endsWith(u'/') || !folder.isDir()))
        throw BackupFailure(BackupTexts::BackupFailed.arg(FailureCause::ofErrno(ENOENT, given.endsWith(u'/') ? given : folder.filePath())));
    const QString root = QFileInfo(paths.root()).canonicalFilePath();
    const QString place = folder.canonicalFilePath();
    const QString back = QFileInfo(paths.backupDir()).canonicalFilePath();
    const auto inside = [](const QString &path, const QString &dir) {
        return !dir.isEmpty() && (path == dir || path.startsWith(dir + u'/'));
    };
    if (inside(place, root) && !inside(place, back))
        throw BackupFailure(BackupTexts::BackupFailed.arg(BackupTexts::InsideDataFolder.arg(target)));
    if (QFileInfo(target).exists()) {
        const BackupFileCheck::Verdict there = BackupFileCheck::examine(target);
        const bool damagedBackup = there.problem.startsWith(BackupTexts::Damaged.section(u':', 0, 0));
        if (!QFileInfo(target).isFile() || (there.kind ? *there.kind != item.kind : !damagedBackup))
            throw BackupFailure(BackupTexts::BackupFailed.arg(BackupTexts::OtherFileThere.arg(target)));
    }
    return target;
}

QString keptBeforeRestore(const QString &live)
{
    return live + QStringLiteral(".before-restore");
}

void restore(const QString &from, const BackupItem &item, const DataPaths &paths, DataLink *link, const RestoreOptions &options)
{
    if (!QFileInfo(from).isFile())
        throw BackupFailure(BackupTexts::NoBackup + QStringLiteral(":\n") + from);
    QString unreadable;
    const std::optional<BackupAbout> about = BackupAbout::read(from, &unreadable);
    if (!unreadable.isEmpty())
        throw BackupFailure(BackupTexts::DigestUnreadable.arg(BackupAbout::pathFor(from)) + BackupTexts::LiveUntouched);

    const QString live = item.livePath(paths);
    const QFileInfo liveInfo(live);
    const QString folder = liveInfo.absolutePath();
    // what a restore killed earlier left behind
    const QString tempPrefix = u'.' + liveInfo.fileName() + QStringLiteral(".restore-");
    for (const QString &left : QDir(folder).entryList({tempPrefix + u'*'}, QDir::Files | QDir::Hidden))
        QFile::remove(folder + u'/' + left);

    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw BackupFailure(BackupTexts::RestoreFailed.arg(FailureCause::ofErrno(errno, from)));
    QTemporaryFile copy(folder + u'/' + tempPrefix + QStringLiteral("XXXXXX"));
    errno = 0;
    if (!copy.open())
        throw BackupFailure(BackupTexts::RestoreFailed.arg(FailureCause::ofErrno(errno, folder)));
    const QByteArray digest = copyWithDigest(in, copy, options.progress);
    if (about && !about->matches(digest))
        throw BackupFailure(BackupTexts::DigestDiffers.arg(from) + BackupTexts::LiveUntouched);
    takeMode(copy, live);
    copy.close();

    // every check on the copy, which is ours alone: the clerk's backup stays as it is
    QString problem = BackupFileCheck::bringUpToDate(copy.fileName(), item.kind, from);
    if (problem.isEmpty())
        problem = BackupFileCheck::problemFor(copy.fileName(), item.kind, from);
    if (!problem.isEmpty())
        throw BackupFailure(problem + BackupTexts::LiveUntouched);
    QStringList cautions;
    try {
        cautions = cautionsFor(copy.fileName(), about, item, paths, options);
    } catch (const StorageError &failure) {
        throw BackupFailure(BackupTexts::RestoreFailed.arg(FailureCause::ofStorage(failure)));
    }
    if (!cautions.isEmpty()) {
        const QString doubts = cautions.join(QStringLiteral("\n\n"));
        if (!options.confirm || !options.confirm(doubts + BackupTexts::AskRestore))
            throw BackupFailure(doubts + BackupTexts::RestoreRefused + BackupTexts::LiveUntouched);
    }

    if (link)
        link->close();
    auto reopen = [link] {
        if (link)
            link->open();
    };
    const QString kept = keptBeforeRestore(live);
    QString error;
    if (liveInfo.exists()) {
        settleJournal(live);
        rotateKept(live);
        if (!keepBeside(live, kept, &error)) {
            reopen();
            throw BackupFailure(BackupTexts::RestoreFailed.arg(error + QStringLiteral(":\n") + kept));
        }
    }
    // a journal still beside the live file belongs to the kept one, never to the restored one
    for (const QString &side : SideFiles) {
        if (!QFileInfo::exists(live + side))
            continue;
        if (!renameFile(live + side, kept + side)) {
            error = FailureCause::ofErrno(errno, live + side);
            reopen();
            throw BackupFailure(BackupTexts::RestoreFailed.arg(error));
        }
    }
    if (!renameFile(copy.fileName(), live)) {
        error = FailureCause::ofErrno(errno, live);
        reopen();
        throw BackupFailure(BackupTexts::RestoreFailed.arg(error));
    }
    copy.setAutoRemove(false);
    AtomicFile::syncDirectory(folder);
    try {
        reopen();
    } catch (const StartupError &failure) {
        // the restored file does not open as the program's: the replaced one goes back
        renameWithSideFiles(kept, live);
        AtomicFile::syncDirectory(folder);
        reopen();
        throw BackupFailure(BackupTexts::RestoreFailed.arg(failure.text()));
    }
}

} // namespace HardDiskCopy
