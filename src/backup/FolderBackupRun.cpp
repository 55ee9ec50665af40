/*
 * Connects the backup and restore windows to the whole-folder backup. backup asks
 * BackupGenerations to make a new generation. restore runs FolderRestore over the open data folder
 * after the clerk confirms. Each outcome is shown to the clerk and reduced to a bool, and
 * BackupFailure is the only exception caught.
 */
#include "backup/FolderBackupRun.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "backup/BackupFailure.h"
#include "backup/FolderBackupTexts.h"
#include "backup/FolderRestore.h"
#include "storage/DataLink.h"

FolderBackupRun::FolderBackupRun(AppContext context)
    : m_context(context)
{
}

std::vector<BackupGenerations::Generation> FolderBackupRun::generations() const
{
    // A new BackupGenerations is built from the current paths on every call, so the list follows
    // whichever data folder is open now.
    return BackupGenerations(m_context.data.paths()).list();
}

int FolderBackupRun::keep() const
{
    return BackupGenerations(m_context.data.paths()).keep();
}

bool FolderBackupRun::backup(const Progress &progress)
{
    try {
        const BackupGenerations::Made made = BackupGenerations(m_context.data.paths()).make(progress);
        m_context.messages.showTimedMessage(FolderBackupTexts::BackupDone.arg(made.path));
        return true;
    } catch (const BackupFailure &failure) {
        m_context.messages.showMessage(failure.text());
        return false;
    }
}

bool FolderBackupRun::restore(const BackupGenerations::Generation &chosen, const Progress &progress)
{
    // An empty path means no generation was selected, and nothing is asked or changed.
    if (chosen.path.isEmpty()) {
        m_context.messages.showTimedMessage(FolderBackupTexts::NoneChosen);
        return false;
    }
    if (!m_context.messages.askDestructive(FolderBackupTexts::AskRestore.arg(chosen.description())))
        return false;
    // The paths are taken before the restore, so the logos below are read from the same location
    // the restored folder now occupies.
    const DataPaths paths = m_context.data.paths();
    try {
        const QString kept = FolderRestore::run(paths, chosen.path, &m_context.data, progress);
        // the restored folder's own pictures
        m_context.state.BackgroundLogo.readOnDemand(paths.backgroundPicture());
        m_context.state.LetterheadLogo.readOnDemand(paths.letterheadPicture());
        // kept is where the previous folder was moved. It is empty when there was no data folder
        // before, and it fills the second placeholder either way.
        m_context.messages.showMessage(FolderBackupTexts::RestoreDone.arg(chosen.description(), kept));
        return true;
    } catch (const BackupFailure &failure) {
        m_context.messages.showMessage(failure.text());
        return false;
    }
}
