#pragma once

#include "backup/BackupAbout.h"
#include "backup/BackupItem.h"
#include "common/Progress.h"

#include <QString>
#include <functional>

class Database;
class DataLink;
class DataPaths;

// Whole-file backup and restore that never leave a half-written file under a name that
// counts. Each step throws BackupFailure with the clerk's text of the cause.
namespace HardDiskCopy {

// Shows the clerk what is doubtful about a backup and asks whether to go on.
using Confirm = std::function<bool(const QString &question)>;

// How many replaced files a restore keeps beside the live one: the last as
// live + ".before-restore", the earlier ones with the date of their content after it.
inline constexpr int KeptRestores = 5;

// A consistent copy of an open database (SQLite's online backup), made beside target,
// checked, then renamed over target: the previous copy stays until the new one is complete.
// Beside it goes what it is (BackupAbout), with the digest of its bytes.
void backup(Database &source, const QString &target, BackupAbout about, const Progress &progress = {});
// The same with only the kind recorded (a snapshot that is cut onto removable media).
void backup(Database &source, const QString &target, BackupItem::Kind kind, const Progress &progress = {});
// The same from a file that no connection of ours holds open.
void backupFile(const QString &live, const QString &target, const BackupAbout &about, const Progress &progress = {});

// Where a backup of item goes when the clerk names a place: DATA/BACK when none is given, the
// usual name inside a folder, else the file named. Refused (BackupFailure): a place inside the
// data folder other than DATA/BACK, a folder that does not exist, and a file that is not a
// backup of the same kind (a live file, the other kind, not a database).
QString backupTarget(const QString &given, const BackupItem &item, const DataPaths &paths);

struct RestoreOptions
{
    // Asked when the backup is not plainly the item's: it carries no digest, is another
    // organisation's or another month's, or does not know lists whose files are present.
    // Without it such a restore is refused.
    Confirm confirm;
    Progress progress;
    // A set of media checks its own digest, so the assembled file needs none beside it.
    bool contentVouchedFor = false;
};

// Checks from (its digest, soundness, kind, version; an older one is brought up to date on
// the copy), copies it beside the item's live file, asks about what is doubtful, closes link's
// connections (when given), settles the live file's journal, keeps the replaced file beside it
// (KeptRestores of them) and renames the copy over it, then reopens link. At every instant the
// live file is the old one or the new one; on any refusal or failure the old one stays and
// link is open again.
void restore(const QString &from, const BackupItem &item, const DataPaths &paths, DataLink *link,
             const RestoreOptions &options = {});

QString keptBeforeRestore(const QString &live);

// Removes the hidden temporary files a killed backup to target (or a killed restore from media
// assembling beside it) left in its folder: only our own names, with the content we write there.
void clearLeftovers(const QString &target);

} // namespace HardDiskCopy
