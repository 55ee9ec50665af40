#pragma once

#include "common/Progress.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The one path for whole-file writes, so that a crash or a failed write never leaves a
// half-written file under the final name: the content goes into a hidden file beside the
// target (".NAME.XXXXXX"), which is flushed to disk, renamed over the target, and then the
// folder's entry list is flushed too. A new file gets the usual mode (0666 less the umask);
// a replaced file keeps the mode it had.
namespace AtomicFile {

// False (with the reason in *error) when the copy could not be made; the target is untouched.
bool copy(const QString &source, const QString &target, QString *error = nullptr);
// progress: bytes copied so far and the source's size.
bool copy(const QString &source, const QString &target, const Progress &progress, QString *error = nullptr);
bool write(const QString &target, const QByteArray &content, QString *error = nullptr);
// For files another writer makes by path: make fills the (empty) file at the path it is
// given, beside the target; it is then flushed to disk and replaces the target. An exception
// from make leaves the target untouched, removes the partial file and passes on.
bool replace(const QString &target, const std::function<void(const QString &path)> &make, QString *error = nullptr);

// The stream copy itself, for a make step of replace: copies source over the file at path
// (made or truncated) and flushes it to disk.
bool copyContent(const QString &source, const QString &path, const Progress &progress, QString *error = nullptr);
// Renames a file or a folder to a name in the same file system and flushes the folder that
// now holds it; false with the reason when it could not be renamed.
bool rename(const QString &from, const QString &to, QString *error = nullptr);

// Flushes a file's content to disk; false when it cannot be opened or flushed.
bool syncFile(const QString &path);
// Flushes a folder's entry list, so that a rename inside it survives a crash.
void syncDirectory(const QString &dir);

} // namespace AtomicFile
