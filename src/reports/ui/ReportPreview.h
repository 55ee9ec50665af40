#pragma once

#include <QString>
#include <functional>
#include <vector>

struct ReportDocument;
class Messages;
class PrinterControl;
class QPrinter;
class QWidget;

// Shows a report in a modal print preview, from which the clerk prints it or saves it as PDF
// or CSV; or prints it straight to a printer. All draw with the same painter as the PDF file.
namespace ReportPreview {

// Asks where to save (caption, file filter, suggested suffix); empty when the clerk cancels.
using PathChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;

struct Options
{
    // The printing window's orientation for this job; the document's own when null.
    const PrinterControl *orientation = nullptr;
    // The file dialog when empty.
    PathChooser choosePath;
    // Further commands on the preview's tool bar for this kind of document.
    struct Command
    {
        QString objectName;
        QString text;
        std::function<void(QWidget *preview)> run;
    };
    std::vector<Command> commands;
};

void show(const ReportDocument &document, Messages &messages, QWidget *parent, const Options &options = {});
// False when printing failed; the clerk has read that printing is not possible.
bool print(const ReportDocument &document, QPrinter &printer, Messages &messages);

} // namespace ReportPreview
