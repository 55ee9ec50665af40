#pragma once

#include "common/Amount.h"

#include <QByteArray>
#include <QString>

struct ReportDocument;

// A report as a table for spreadsheet programs: UTF-8 with a byte-order mark (so they show
// Persian), one heading row, one row per detail row with every stacked value in a column of
// its own, then the column totals and the end totals, every row as wide as the heading.
// Figures, totals included, are plain decimal numbers ("-1234.5", no grouping), so that a
// spreadsheet reads them as numbers. Identifiers are written ="0012345", a formula whose
// value is that text, so that Calc and Excel keep their leading zeros and every digit. The
// clerk's own texts never become formulas: one that starts like one gets an apostrophe in
// front. The file is written under a temporary name and renamed.
namespace ReportCsv {
QByteArray content(const ReportDocument &document);
// False (with the cause in *error) when the file could not be written; the target is untouched.
bool write(const ReportDocument &document, const QString &path, QString *error = nullptr);

// The same rules field by field, for a table written row by row (the month list's export).
QByteArray byteOrderMark();
// Ends every line.
QByteArray lineEnd();
// A clerk's text: guarded against formulas, and quoted when it holds a comma, a quote or a line break.
QString textField(const QString &text);
// A figure: plain decimal, no grouping, every decimal kept.
QString amountField(Amount amount);
} // namespace ReportCsv
