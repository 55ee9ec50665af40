#pragma once

#include <QString>
#include <functional>

// Writes a report file (PDF, CSV) by a temporary file beside the target that replaces it when
// complete: a failed write leaves the target untouched and nothing half-written behind.
namespace SavedReportFile {
// make fills the file at the path it is given and throws std::exception on failure. False
// (with the cause in *error) when the file could not be written.
bool replace(const QString &path, const std::function<void(const QString &temporary)> &make, QString *error);
} // namespace SavedReportFile
