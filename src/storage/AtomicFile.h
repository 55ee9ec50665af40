#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Whole-file writes that never leave a half-written file under the final name:
// write beside it, flush to disk, then rename over.
namespace AtomicFile {

// False (with the reason in *error) when the copy could not be made; the target is untouched.
bool copy(const QString &source, const QString &target, QString *error = nullptr);
bool write(const QString &target, const QByteArray &content, QString *error = nullptr);
// For files another writer makes by path: make fills the (empty) file at the path it is
// given, beside the target, which then replaces the target. An exception from make leaves
// the target untouched and removes the partial file.
bool replace(const QString &target, const std::function<void(const QString &path)> &make, QString *error = nullptr);
// Flushes a file's content to disk; false when it cannot be opened or flushed.
bool syncFile(const QString &path);
// Flushes a folder's entry list, so that a rename inside it survives a crash.
void syncDirectory(const QString &dir);

} // namespace AtomicFile
