#pragma once

#include "backup/ArchiveManifest.h"
#include "common/Progress.h"

#include <QString>
#include <functional>
#include <optional>

class DataPaths;

// The backup of the whole DATA folder as one SQLite archive (sqlar): every database as a
// consistent copy taken through SQLite's online backup, every other file as its bytes, and
// MANIFEST.json with each file's size and SHA-256. Members are named DATA/..., so
// "sqlite3 FILE -Ax" run in the installation folder gives the DATA tree back. Left out: the
// backups themselves (DATA/BACK), hidden files, journals, and files and folders set aside by a
// restore, an upgrade or the list folder's recovery. Failures throw BackupFailure with the
// clerk's text.
namespace FolderArchive {

// Written under a temporary name beside target, checked (SQLite's integrity check, every
// member read back against its digest), flushed to disk and only then renamed over target.
// The caller holds the data folder's lock, so the databases' copies belong together.
ArchiveManifest write(const DataPaths &paths, const QString &target, const Progress &progress = {});

// The whole archive checked: its structure, its manifest, every member's size and digest, and
// no member that the manifest does not name.
ArchiveManifest verify(const QString &archive, const Progress &progress = {});

// The manifest alone, for a list of backups; nothing (with the cause) when it cannot be read.
std::optional<ArchiveManifest> readManifest(const QString &archive, QString *problem = nullptr);

// Writes every file of a verified archive below dataDir (DATA/x becomes dataDir/x), each
// through the atomic-file path, read back from the disk and its digest checked again.
void extract(const QString &archive, const ArchiveManifest &manifest, const QString &dataDir, const Progress &progress = {});

// Whether a file starts with SQLite's header.
bool isDatabaseFile(const QString &path);

} // namespace FolderArchive
