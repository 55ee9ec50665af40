/*
 * Handles the whole-folder forms of backup and restore, and the listing of backup generations.
 * Backups into DATA/BACK go through BackupGenerations, which names a new generation and removes
 * the oldest beyond the keep count. Any other destination gets a single FolderArchive with no
 * pruning. Restore resolves an archive path and hands it to FolderRestore. Failures are thrown as
 * BackupFailure, which runCommandLine turns into exit code 3.
 */
#include "FolderCommands.h"

#include "AdminCommands.h"
#include "TerminalProgress.h"
#include "backup/BackupFailure.h"
#include "backup/BackupGenerations.h"
#include "backup/FolderArchive.h"
#include "backup/FolderBackupTexts.h"
#include "backup/FolderRestore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

namespace FolderCommands {

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

struct BackupWords
{
    QString destination;
    std::optional<int> keep;
};

std::optional<BackupWords> backupWords(const QStringList &arguments)
{
    if (!isAll(arguments))
        return std::nullopt;
    BackupWords words;
    // Examples: "all /mnt --keep 5" gives destination /mnt and keep 5. "all --keep 5 --keep 6" is
    // refused at the second --keep, "all a b" at b, and "all --x" at the unknown flag.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--keep")) {
            bool ok = false;
            const int count = arguments.value(i + 1).toInt(&ok);
            if (!ok || count < 1 || count > BackupGenerations::MostKept || words.keep)
                return std::nullopt;
            words.keep = count;
            ++i;
        } else if (words.destination.isEmpty() && !arguments[i].startsWith(QStringLiteral("--"))) {
            words.destination = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    return words;
}

bool sameFolder(const QString &a, const QString &b)
{
    // Both paths are resolved through links and dot segments; the only caller passes a path
    // already known to be a folder.
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// Inside the data folder only DATA/BACK takes backups: anything else there is live data.
bool insideDataButNotBackups(const DataPaths &paths, const QString &folder)
{
    // The trailing slash keeps a sibling such as DATA2 from matching DATA.
    const QString data = QFileInfo(paths.dataDir()).canonicalFilePath() + u'/';
    const QString backups = QFileInfo(paths.backupDir()).canonicalFilePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // DATA/BACK itself and anything below it are allowed.
    if (canonical == backups || canonical.startsWith(backups + u'/'))
        return false;
    return (canonical + u'/').startsWith(data);
}

} // namespace

bool isAll(const QStringList &arguments)
{
    return arguments.value(0) == QStringLiteral("all");
}

bool acceptsBackupAll(const QStringList &arguments)
{
    return backupWords(arguments).has_value();
}

bool acceptsRestoreAll(const QStringList &arguments)
{
    return isAll(arguments) && arguments.size() == 2;
}

int backupAll(const DataPaths &paths, const QStringList &arguments)
{
    const BackupWords words = *backupWords(arguments);
    BackupGenerations generations(paths);
    // A --keep value is stored before the backup is made, so the pruning in make() uses it; a
    // refused value throws before anything is written.
    if (words.keep) {
        QString error;
        if (!generations.setKeep(*words.keep, &error))
            throw BackupFailure(FolderBackupTexts::BackupFailed.arg(error));
    }
    const QString given = words.destination;
    // No destination, or DATA/BACK itself, means a new generation with pruning.
    if (given.isEmpty() || (QFileInfo(given).isDir() && sameFolder(given, paths.backupDir()))) {
        TerminalProgress progress;
        const BackupGenerations::Made made = generations.make(progress.callback());
        out() << "backup written: " << made.path << Qt::endl;
        for (const QString &removed : made.removed)
            out() << "older backup removed (keeping " << generations.keep() << "): " << removed << Qt::endl;
        return AdminCommands::Ok;
    }
    // another folder or a file named there: no generations are kept and nothing is removed
    QString target;
    const QFileInfo info(given);
    if (info.isDir()) {
        // A folder gets a free dated file name from BackupGenerations.
        target = QDir(given).absoluteFilePath(BackupGenerations::freeName(given, QDateTime::currentDateTime()));
    } else if (QFileInfo(info.absolutePath()).isDir() && given.endsWith(QStringLiteral(".sqlar"), Qt::CaseInsensitive)
               && (!info.exists() || FolderArchive::readManifest(given))) {
        target = info.absoluteFilePath();
    } else {
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(FolderBackupTexts::BadDestination.arg(given)));
    }
    // The check is made on the chosen target's folder, after the name is settled.
    if (insideDataButNotBackups(paths, QFileInfo(target).absolutePath()))
        throw BackupFailure(FolderBackupTexts::BackupFailed.arg(FolderBackupTexts::BadDestination.arg(given)));
    TerminalProgress progress;
    FolderArchive::write(paths, target, progress.callback());
    out() << "backup written: " << target << Qt::endl;
    return AdminCommands::Ok;
}

int restoreAll(const DataPaths &paths, const QStringList &arguments)
{
    QString from = arguments[1];
    // a generation may be named by its file name alone
    if (!QFileInfo(from).isFile() && !from.contains(u'/') && QFileInfo(paths.backupDir() + u'/' + from).isFile())
        from = paths.backupDir() + u'/' + from;
    QString kept;
    {
        TerminalProgress progress;
        kept = FolderRestore::run(paths, from, nullptr, progress.callback());
    }
    out() << "restored: " << paths.dataDir() << " from " << from << Qt::endl;
    // An empty kept path means no replaced folder was kept, so nothing more is printed.
    if (!kept.isEmpty())
        out() << "the replaced folder is kept as " << kept << Qt::endl;
    return AdminCommands::Ok;
}

int listBackups(const DataPaths &paths, const QStringList &)
{
    const BackupGenerations generations(paths);
    const std::vector<BackupGenerations::Generation> all = generations.list();
    out() << all.size() << " whole-folder backups in " << paths.backupDir() << " (keeping " << generations.keep() << ")" << Qt::endl;
    for (const BackupGenerations::Generation &generation : all) {
        out() << generation.fileName << "  " << generation.size << " bytes";
        // A generation whose manifest could not be read shows its problem text in place of the
        // figures.
        if (generation.manifest) {
            const ArchiveManifest &m = *generation.manifest;
            out() << "  made " << m.createdSolar << "  lists " << m.listCount;
            if (m.listCount > 0)
                out() << " (" << m.firstList << " to " << m.lastList << ")";
            out() << "  employees " << m.employees << "  files " << m.files.size();
        } else {
            out() << "  " << generation.problem;
        }
        out() << Qt::endl;
    }
    return AdminCommands::Ok;
}

} // namespace FolderCommands
