#pragma once

#include <QString>

struct ReportDocument;

// Writes a report to a PDF file. The file is written under a temporary name beside the
// target and renamed, so a failed write leaves no half-written file behind.
namespace ReportPdf {
// False (with the cause in *error) when the file could not be written; the target is untouched.
bool write(const ReportDocument &document, const QString &path, QString *error = nullptr, int *pages = nullptr);
} // namespace ReportPdf
