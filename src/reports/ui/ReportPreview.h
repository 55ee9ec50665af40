#pragma once

struct ReportDocument;
class Messages;
class QPrinter;
class QWidget;

// Shows a report in a modal print preview, from which the clerk prints it; or prints it
// straight to a printer. Both draw with the same painter as the PDF file.
namespace ReportPreview {
void show(const ReportDocument &document, Messages &messages, QWidget *parent);
// False when printing failed; the clerk has read that printing is not possible.
bool print(const ReportDocument &document, QPrinter &printer, Messages &messages);
} // namespace ReportPreview
