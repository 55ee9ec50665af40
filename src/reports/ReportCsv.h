#pragma once

#include <QByteArray>
#include <QString>

struct ReportDocument;

// A report as a table for spreadsheet programs: UTF-8 with a byte-order mark (so they show
// Persian), one heading row, one row per detail row with every stacked value in a column of
// its own, then the column totals and the end totals. The file is written under a temporary
// name and renamed.
namespace ReportCsv {
QByteArray content(const ReportDocument &document);
// False (with the cause in *error) when the file could not be written; the target is untouched.
bool write(const ReportDocument &document, const QString &path, QString *error = nullptr);
} // namespace ReportCsv
