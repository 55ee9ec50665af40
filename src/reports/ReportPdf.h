#pragma once

#include "reports/PageFrame.h"

#include <QString>

struct ReportDocument;

// Writes a report to a PDF file. The file is written under a temporary name beside the
// target and renamed, so a failed write leaves no half-written file behind.
namespace ReportPdf {
// False (with the cause in *error) when the file could not be written; the target is untouched.
// The pages of span only, when given; *pages counts the pages written.
bool write(const ReportDocument &document, const QString &path, QString *error = nullptr, int *pages = nullptr,
           const PageSpan &span = {});

// A choice for a program's main, process-wide: memory that is freed stays with the process.
// Writing a file, Qt frees and takes again large buffers for every page, and glibc's defaults
// give the freed top of the heap back to the kernel each time (a brk call and fresh page faults
// for every page: 837 brk calls against 57 for 400 payslips). With this, a 5000-row report or
// 2000 payslips take about a third less processor time, for some 16 MB more at the peak.
// Does nothing where the C library is not glibc.
void keepFreedMemory();
} // namespace ReportPdf
