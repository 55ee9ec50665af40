/*
 * Judges whether a file is a sound database of the program and of which kind, checks a backup's
 * bytes against its recorded digest, and upgrades a private copy to the current table version.
 * examine opens the file read-only, runs the integrity check, then tries the base tables before
 * the month tables and takes the first whose definitions show no difference, refusing it when its
 * recorded version is newer. problemFor narrows examine to one expected kind; bringUpToDate writes
 * to the copy, then deletes the pre-upgrade file SchemaVersion leaves beside it.
 */
#include "backup/BackupFileCheck.h"

#include "backup/BackupAbout.h"
#include "backup/BackupTexts.h"
#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/FailureCause.h"
#include "storage/FileSchemas.h"
#include "storage/IntegrityCheck.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"
#include "storage/TableSchema.h"

#include <QFile>
#include <QFileInfo>

namespace BackupFileCheck {

namespace {

const std::vector<TableDef> &tablesOf(BackupItem::Kind kind)
{
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<TableDef> base = BaseSchema::tables();
    static const std::vector<TableDef> month = MonthSchema::tables();
    return kind == BackupItem::Kind::Base ? base : month;
}

SchemaVersion versionOf(BackupItem::Kind kind)
{
    return kind == BackupItem::Kind::Base ? SchemaVersion::base() : SchemaVersion::monthFile();
}

// Fills the text with the shown name, then the recorded version, then this program's version.
QString newerProblem(const QString &shown, int found, int current)
{
    return BackupTexts::Newer.arg(shown).arg(found).arg(current);
}

QString storageProblem(const StorageError &error, const QString &shown)
{
    // SQLITE_CORRUPT: damaged pages
    if ((error.code() & 0xff) == 11)
        return BackupTexts::Damaged.arg(shown);
    // Any other storage error is reported as not a database, followed by the cause's text.
    return BackupTexts::NotDatabase.arg(shown) + u'\n' + FailureCause::ofStorage(error);
}

} // namespace

Verdict examine(const QString &path, const QString &shownAs)
{
    // Every text below names the shown file; an empty shownAs falls back to the real path.
    const QString shown = shownAs.isEmpty() ? path : shownAs;
    if (!QFileInfo(path).isFile())
        return {std::nullopt, BackupTexts::NoBackup + QStringLiteral(":\n") + shown};
    try {
        Database db(path, Database::Mode::ReadOnly);
        if (!IntegrityCheck::passes(db))
            return {std::nullopt, BackupTexts::Damaged.arg(shown)};
        // The file is of the first kind whose table set matches exactly; if neither matches, the
        // loop ends and it is reported as not a database.
        for (const BackupItem::Kind kind : {BackupItem::Kind::Base, BackupItem::Kind::Month}) {
            if (!TableSchema::difference(db, tablesOf(kind)).isEmpty())
                continue;
            const int found = SchemaVersion::recorded(db);
            const int current = versionOf(kind).current();
            // Recorded 5 against current 4 is refused as newer; recorded 3 passes, because
            // upgrading is bringUpToDate's separate step.
            if (found > current)
                return {std::nullopt, newerProblem(shown, found, current)};
            return {kind, {}};
        }
        return {std::nullopt, BackupTexts::NotDatabase.arg(shown)};
    } catch (const StorageError &error) {
        return {std::nullopt, storageProblem(error, shown)};
    }
}

QString problemFor(const QString &path, BackupItem::Kind kind, const QString &shownAs)
{
    const Verdict verdict = examine(path, shownAs);
    if (!verdict.problem.isEmpty())
        return verdict.problem;
    // examine returns an empty problem only together with a kind, so kind is set here.
    if (*verdict.kind != kind)
        return (kind == BackupItem::Kind::Base ? BackupTexts::NotBase : BackupTexts::NotMonth).arg(shownAs.isEmpty() ? path : shownAs);
    return {};
}

QString digestProblem(const QString &path, bool *recorded)
{
    QString unreadable;
    const std::optional<BackupAbout> about = BackupAbout::read(path, &unreadable);
    // Tells a missing companion, from an older program, apart from one that exists; both give an
    // empty result when nothing was recorded.
    if (recorded)
        *recorded = about.has_value();
    if (!about)
        return {};
    // read reports a problem when the companion could not be opened or held no digest line.
    if (!unreadable.isEmpty())
        return BackupTexts::DigestUnreadable.arg(BackupAbout::pathFor(path));
    const QByteArray digest = BackupAbout::digestOf(path);
    // A backup that cannot be read for hashing is reported as a missing backup.
    if (digest.isEmpty())
        return BackupTexts::NoBackup + QStringLiteral(":\n") + path;
    // Any recorded digest may match, so both files are accepted while one backup replaces another.
    if (!about->matches(digest))
        return BackupTexts::DigestDiffers.arg(path);
    return {};
}

QString bringUpToDate(const QString &copy, BackupItem::Kind kind, const QString &shownAs)
{
    return bringUpToDate(copy, kind, versionOf(kind), shownAs);
}

QString bringUpToDate(const QString &copy, BackupItem::Kind kind, const SchemaVersion &version, const QString &shownAs)
{
    // Kept outside the try so that the cleanup below knows the version the copy had before
    // upgrading.
    int found = 0;
    try {
        Database db(copy, Database::Mode::ReadWrite);
        found = SchemaVersion::recorded(db);
        // Checked before any change, so a newer copy is left as it was.
        if (found > version.current())
            return newerProblem(shownAs, found, version.current());
        const std::vector<TableDef> &tables = tablesOf(kind);
        // a file that is not ours stays as it was; the check of its kind names the cause
        version.bringUpToDate(db, [&tables](Database &file) { return TableSchema::difference(file, tables).isEmpty(); });
    } catch (const StartupError &error) {
        return error.text();
    } catch (const StorageError &error) {
        return storageProblem(error, shownAs);
    }
    // the older state is the clerk's backup itself, which stays where it is
    if (found < version.current())
        QFile::remove(SchemaVersion::backupPath(copy, found));
    return {};
}

} // namespace BackupFileCheck
