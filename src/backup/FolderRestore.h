#pragma once

#include "backup/FolderArchive.h"

#include <QString>
#include <QStringList>

class DataLink;
class DataPaths;

// Restores the whole DATA folder from a whole-folder backup. The archive is checked whole,
// written into a folder beside DATA (DATA.restore-<stamp>), every file read back against its
// digest, every database brought to this program's tables as opening an older folder does (a
// newer one refused) - all before anything is replaced. Then the two folders change places in
// one step, the replaced one is kept as DATA.before-restore-<stamp> (never deleted) and the
// backups (DATA/BACK) move across into the restored tree. The lock file lies beside DATA, so the
// lock held stays held. On any failure DATA stays as it was.
namespace FolderRestore {

// The folder the replaced DATA was kept as (empty when there was none). link (when given) is
// closed for the swap and opened again on the restored (or, after a failure, the old) folder.
// Throws BackupFailure with the clerk's text.
QString run(const DataPaths &paths, const QString &archive, DataLink *link, const Progress &progress = {});

// Finishes or clears what a restore killed midway left, under the data folder's lock: a
// complete swap is completed, a folder not yet swapped in is removed (it carries the mark that
// it is this program's unfinished work). Returns what it did, for the clerk.
QStringList finishInterrupted(const DataPaths &paths);

// The name the replaced folder is kept under.
QString keptName(const QString &stamp);

} // namespace FolderRestore
