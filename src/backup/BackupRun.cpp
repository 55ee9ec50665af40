/*
 * Carries out one backup or restore the clerk chose, in the direction fixed at construction. run
 * checks that an item was chosen and asks for confirmation before a restore, then hands off either
 * to MediumBackup or MediumRestore when removable media and a requests object are given, or else
 * to HardDiskCopy in the backup folder. Failures become a clerk message and a false result;
 * success on the hard disk gives a timed message.
 */
#include "backup/BackupRun.h"

#include "app/Messages.h"
#include "backup/BackupFailure.h"
#include "backup/BackupTexts.h"
#include "backup/MediumBackup.h"
#include "backup/MediumRestore.h"
#include "storage/DataLink.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QFileInfo>

BackupRun::BackupRun(AppContext context, Direction direction)
    : m_context(context), m_direction(direction)
{
}

QString BackupRun::caption() const
{
    return m_direction == Direction::Backup ? QStringLiteral("تهيه پشتيبان") : QStringLiteral("بازيابي اطلاعات");
}

QString BackupRun::jobTitle(BackupItem::Kind kind) const
{
    const bool base = kind == BackupItem::Kind::Base;
    if (m_direction == Direction::Backup)
        return base ? QStringLiteral("پشتيباني اطلاعات كلي و پايه اي ليست حقوق") : QStringLiteral("پشتيباني  اطلاعات ليست ماهانه ");
    return base ? QStringLiteral("بازيابي اطلاعات كلي و پايه اي ليست حقوق") : QStringLiteral("بازيابي اطلاعات ليست ماهانه ");
}

bool BackupRun::run(const std::optional<BackupItem> &item, Medium medium, DiskRequests *requests, const QString &driveFolder,
                    const Progress &progress)
{
    // With nothing chosen a timed message is shown and no file is touched.
    if (!item) {
        m_context.messages.showTimedMessage(m_direction == Direction::Backup
                                                ? QStringLiteral("هيچ كدام از بانكهاي اطلاعاتي جهت پشتيباني انتخاب نشده اند!!")
                                                : QStringLiteral("هيچ كدام از بانكهاي اطلاعاتي جهت بازيابي انتخاب نشده اند!!"));
        return false;
    }
    // A restore is confirmed before anything else; declining returns false with nothing changed.
    if (m_direction == Direction::Restore
        && !m_context.messages.askDestructive(QStringLiteral("اطلاعات فعلي با اطلاعات پشتيبان جايگزين ميشود.\nآيا بازيابي انجام شود؟")))
        return false;
    // Removable media chosen without a requests object falls back to the hard-disk copy.
    if (medium == Medium::Removable && requests)
        return removable(*item, *requests, driveFolder, progress);
    return hardDisk(*item, progress);
}

bool BackupRun::hardDisk(const BackupItem &item, const Progress &progress)
{
    const DataPaths &paths = m_context.data.paths();
    try {
        if (m_direction == Direction::Backup) {
            // The base is copied through the program's open base connection, a month file by its
            // path; both write a companion record describing the item.
            if (item.kind == BackupItem::Kind::Base)
                HardDiskCopy::backup(m_context.data.base(), item.hardDiskCopy(paths), BackupAbout::describing(item, paths), progress);
            else
                HardDiskCopy::backupFile(item.livePath(paths), item.hardDiskCopy(paths), BackupAbout::describing(item, paths), progress);
            m_context.messages.showTimedMessage(QStringLiteral("پشتيباني اطلاعات در هارد ديسك با موفقيت انجام شد"));
        } else {
            // Only a base restore gets the data link; a month restore passes nullptr.
            DataLink *link = item.kind == BackupItem::Kind::Base ? &m_context.data : nullptr;
            HardDiskCopy::RestoreOptions options;
            // Further questions during the restore go to the same destructive-action dialog as the
            // first confirmation.
            options.confirm = [this](const QString &question) { return m_context.messages.askDestructive(question); };
            options.progress = progress;
            HardDiskCopy::restore(item.hardDiskCopy(paths), item, paths, link, options);
            m_context.messages.showTimedMessage(QStringLiteral("بازيابي اطلاعات از هارد ديسك با موفقيت انجام شد"));
        }
    } catch (const BackupFailure &failure) {
        m_context.messages.showMessage(failure.text());
        return false;
    } catch (const StartupError &failure) {
        m_context.messages.showMessage(BackupTexts::RestoreFailed.arg(failure.text()));
        return false;
    }
    return true;
}

bool BackupRun::removable(const BackupItem &item, DiskRequests &requests, const QString &driveFolder,
                          const Progress &progress)
{
    const DataPaths &paths = m_context.data.paths();
    if (m_direction == Direction::Restore) {
        // Same data link rule as the hard-disk restore; MediumRestore shows its own messages and
        // returns the outcome.
        DataLink *link = item.kind == BackupItem::Kind::Base ? &m_context.data : nullptr;
        return MediumRestore(m_context.messages, requests, driveFolder).run(paths, item, link, progress);
    }
    MediumBackup job(m_context.messages, requests, driveFolder);
    // The base is read through the open base connection; a month file is opened read-only just for
    // the job.
    if (item.kind == BackupItem::Kind::Base)
        return job.run(m_context.data.base(), item, progress);
    const QString live = item.livePath(paths);
    // A missing month file is reported by path instead of attempting to open it.
    if (!QFileInfo(live).isFile()) {
        m_context.messages.showMessage(BackupTexts::LiveMissing.arg(live));
        return false;
    }
    try {
        Database source(live, Database::Mode::ReadOnly);
        return job.run(source, item, progress);
    } catch (const StorageError &failure) {
        m_context.messages.showMessage(BackupTexts::BackupFailed.arg(failure.message()));
        return false;
    }
}
