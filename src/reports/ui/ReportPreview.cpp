/*
 * Shows a report document in a modal print preview, painting it through ReportPainter on each
 * paint request. It adds tool-bar commands to save the job as PDF, as CSV when the document is not
 * a form, and any commands the caller supplies. show works on a copy whose page takes the caller's
 * orientation, so the caller's document is left unchanged, and sets the printer's page and
 * one-sided printing from that copy. A paint failure shows one message and closes the preview.
 */
#include "reports/ui/ReportPreview.h"
#include "family/ui/FileChoosers.h"

#include "app/Messages.h"
#include "reports/PrinterControl.h"
#include "reports/ReportCsv.h"
#include "reports/PageFrame.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPdf.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <stdexcept>

namespace ReportPreview {

namespace {

QString dialogPath(QWidget *parent, const QString &caption, const QString &filter)
{
    return FileChoosers::saveFile(parent, caption, filter);
}

// The chosen path, with the suffix added when the clerk typed none.
QString withSuffix(QString path, const QString &suffix)
{
    // A cancelled, empty path stays empty so the caller can stop. "a.PDF" is kept as it is, and
    // "a" becomes "a.pdf".
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

void addSaveCommand(QPrintPreviewDialog &preview, const QString &objectName, const QString &text,
                    const std::function<void()> &save)
{
    auto *action = new QAction(text, &preview);
    action->setObjectName(objectName);
    // The action is parented to the preview and connected with the preview as context, so both end
    // with the dialog.
    QObject::connect(action, &QAction::triggered, &preview, save);
    // the preview's own tool bar, beside its print command; a plain action of the window when
    // the dialog has none
    if (auto *bar = preview.findChild<QToolBar *>())
        bar->addAction(action);
    else
        preview.addAction(action);
}

} // namespace

// Any std::exception thrown while painting becomes a timed message and a false result. Other
// exception types are not caught here.
bool print(const ReportDocument &document, QPrinter &printer, Messages &messages)
{
    try {
        ReportPainter(document).paint(printer);
        return true;
    } catch (const std::exception &) {
        messages.showTimedMessage(QStringLiteral("امكان چاپ وجود ندارد"));
        return false;
    }
}

void show(const ReportDocument &document, Messages &messages, QWidget *parent, const Options &options)
{
    // show owns this copy, so the reference captures below stay valid while exec runs.
    ReportDocument job = document;
    if (options.orientation)
        options.orientation->applyTo(job.page);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDuplex(QPrinter::DuplexNone);   // one-sided, for this job only
    PageFrame(job.page).applyTo(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("ReportPreview"));
    // Qt titles it itself, in English even with its Persian texts loaded
    preview.setWindowTitle(QStringLiteral("پيش نمايش چاپ"));
    preview.setLayoutDirection(Qt::RightToLeft);
    bool failed = false;
    // After the first failure, failed stops any later paint request from painting again or
    // repeating the message, and the preview is rejected.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        if (!failed && !print(job, *target, messages)) {
            failed = true;
            preview.reject();
        }
    });

    // A supplied chooser replaces the file dialog for every save command.
    const PathChooser choose = options.choosePath ? options.choosePath : PathChooser(dialogPath);
    const auto saveWith = [&](const QString &caption, const QString &filter, const QString &suffix,
                              const std::function<bool(const QString &, QString *)> &write) {
        const QString path = withSuffix(choose(&preview, caption, filter), suffix);
        // A cancelled choice writes nothing and shows no message.
        if (path.isEmpty())
            return;
        QString error;
        if (write(path, &error))
            messages.showTimedMessage(QStringLiteral("فايل با موفقيت ذخيره شد"));
        else
            messages.showTimedMessage(QStringLiteral("امكان ذخيره فايل وجود ندارد"));
    };
    addSaveCommand(preview, QStringLiteral("SavePdfCmd"), QStringLiteral("ذخيره به صورت PDF"), [&] {
        saveWith(QStringLiteral("ذخيره به صورت PDF"), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"),
                 [&](const QString &path, QString *error) { return ReportPdf::write(job, path, error); });
    });
    // a form (payslips, a decree) has no table to give a spreadsheet
    if (!job.form)
        addSaveCommand(preview, QStringLiteral("SaveCsvCmd"), QStringLiteral("ذخيره به صورت CSV"), [&] {
            saveWith(QStringLiteral("ذخيره به صورت CSV"), QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"),
                     [&](const QString &path, QString *error) { return ReportCsv::write(job, path, error); });
        });
    // Caller commands run with the preview as their parent widget. Each command is captured by
    // reference into options, which the caller keeps alive until show returns.
    for (const Options::Command &command : options.commands)
        addSaveCommand(preview, command.objectName, command.text, [&] { command.run(&preview); });
    // exec blocks until the preview closes, which keeps job, printer and every captured local
    // alive while any command runs.
    preview.exec();
}

} // namespace ReportPreview
