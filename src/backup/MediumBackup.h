#pragma once

#include "backup/BackupItem.h"
#include "backup/HardDiskCopy.h"

class Database;
class DiskRequests;
class Messages;

// Writes a consistent copy of a database over a set of removable media, one slice and one
// DISK.BAK per medium, asking for each medium in turn.
class MediumBackup
{
public:
    MediumBackup(Messages &messages, DiskRequests &requests, const QString &driveFolder);

    // True when every medium was written; the clerk has read how it went either way.
    bool run(Database &source, const BackupItem &item, const Progress &progress = {});

private:
    bool writeDisk(const QByteArray &slice, const QByteArray &record, const QString &name);

    Messages &m_messages;
    DiskRequests &m_requests;
    QString m_folder;
};
