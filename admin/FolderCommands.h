#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// Whole-folder backups from the command line: the same archive, generations and restore as
// the backup and restore windows.
namespace FolderCommands {

bool acceptsBackupAll(const QStringList &arguments);    // all [DEST] [--keep N]
bool acceptsRestoreAll(const QStringList &arguments);   // all SOURCE
bool isAll(const QStringList &arguments);

int backupAll(const DataPaths &paths, const QStringList &arguments);
int restoreAll(const DataPaths &paths, const QStringList &arguments);
int listBackups(const DataPaths &paths, const QStringList &arguments);

} // namespace FolderCommands
