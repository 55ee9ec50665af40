#pragma once

#include "backup/BackupItem.h"
#include "backup/HardDiskCopy.h"

#include "media/DiskRecord.h"

#include <optional>

class DataLink;
class DataPaths;

class DiskRequests;
class Messages;
class QFile;

// Reads a set of removable media back into one file, assembled apart from both the live
// file and the hard-disk copy, and restores it only once the set is whole and sound. The
// hard-disk copy then becomes the assembled file.
class MediumRestore
{
public:
    MediumRestore(Messages &messages, DiskRequests &requests, const QString &driveFolder);

    // True when the live file was restored; the clerk has read how it went either way.
    bool run(const DataPaths &paths, const BackupItem &item, DataLink *link, const Progress &progress = {});

private:
    enum class Read { Taken, AskAgain };
    Read readDisk(int disk, const BackupItem &item, std::optional<DiskRecord> &first, QFile &assembly, bool &last);

    Messages &m_messages;
    DiskRequests &m_requests;
    QString m_folder;
};
