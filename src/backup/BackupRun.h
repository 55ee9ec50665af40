#pragma once

#include "app/AppContext.h"
#include "backup/BackupItem.h"
#include "backup/HardDiskCopy.h"

#include <optional>

class DiskRequests;

// What OkCmd of the backup and restore windows does: one logic, the direction a parameter.
class BackupRun
{
public:
    enum class Direction { Backup, Restore };
    enum class Medium { HardDisk, Removable };

    BackupRun(AppContext context, Direction direction);

    Direction direction() const { return m_direction; }
    QString caption() const;
    // The running job's title for Label1.
    QString jobTitle(BackupItem::Kind kind) const;

    // item empty: nothing chosen. True when the job went through; the clerk has read how
    // it went either way.
    bool run(const std::optional<BackupItem> &item, Medium medium, DiskRequests *requests, const QString &driveFolder,
             const Progress &progress = {});

private:
    bool hardDisk(const BackupItem &item, const Progress &progress);
    bool removable(const BackupItem &item, DiskRequests &requests, const QString &driveFolder, const Progress &progress);

    AppContext m_context;
    Direction m_direction;
};
