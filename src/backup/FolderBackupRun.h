#pragma once

#include "app/AppContext.h"
#include "backup/BackupGenerations.h"

#include <vector>

// What OkCmd of the backup and restore windows does when the whole folder is chosen: a new
// generation in DATA/BACK, or the chosen one restored over the open data folder.
class FolderBackupRun
{
public:
    explicit FolderBackupRun(AppContext context);

    // Newest first, for the restore window's list.
    std::vector<BackupGenerations::Generation> generations() const;
    int keep() const;

    // True when the backup was written; the clerk has read how it went either way.
    bool backup(const Progress &progress = {});
    // Asks first, naming the backup; true when the folder was restored.
    bool restore(const BackupGenerations::Generation &chosen, const Progress &progress = {});

private:
    AppContext m_context;
};
