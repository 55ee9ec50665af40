#pragma once

#include "backup/BackupItem.h"

#include <QString>
#include <functional>

class Database;
class DataLink;

// Whole-file backup and restore that never leave a half-written file under a name that
// counts. Each step throws BackupFailure with the clerk's text of the cause.
namespace HardDiskCopy {

using Progress = std::function<void(qint64 done, qint64 total)>;

// A consistent copy of an open database (SQLite's online backup), made beside target,
// checked, then renamed over target: the previous copy stays until the new one is complete.
void backup(Database &source, const QString &target, BackupItem::Kind kind, const Progress &progress = {});
// The same from a file that no connection of ours holds open.
void backupFile(const QString &live, const QString &target, BackupItem::Kind kind, const Progress &progress = {});

// Checks from, copies it beside live, closes link's connections (when given), keeps the
// replaced file as live + ".before-restore" and renames the copy over live, then reopens
// link. At every instant live is the old file or the new one; on any failure the old one
// stays and link is open again.
void restore(const QString &from, const QString &live, BackupItem::Kind kind, DataLink *link,
             const Progress &progress = {});

QString keptBeforeRestore(const QString &live);

} // namespace HardDiskCopy
