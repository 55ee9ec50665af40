/*
 * Builds the actions the printing windows run on a collected request. Each action takes a titles
 * database for the request's month file, builds a list report or payslips from the main database
 * and those titles, and shows the result in a print preview. showTurned turns the printer control
 * before the preview and, for landscape, resets it afterwards, so the turn covers only this job. A
 * StorageError thrown while reading becomes a timed message, and the window stays open. The
 * payslip action adds a preview command that writes one file per employee into a chosen folder
 * behind a progress dialog.
 */
#include "reports/ui/PrintActions.h"
#include "family/ui/FileChoosers.h"

#include "app/Messages.h"
#include "reports/ListPrintReport.h"
#include "reports/PayslipFiles.h"
#include "reports/PayslipReport.h"
#include "reports/PrintContext.h"
#include "reports/PrintTitles.h"
#include "reports/PrinterControl.h"
#include "reports/ui/ReportPreview.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

#include <QProgressDialog>

namespace {

// Shared by a payslip build that returns nothing and by any storage error in either action.
const QString NotPrintable = QStringLiteral("امكان چاپ وجود ندارد");

// Shows the document turned for this job as its layout wants; a layout without an
// orientation (132 columns) is printed as the paper comes and leaves the control alone.
void showTurned(AppContext context, const ReportDocument &document, std::optional<QPageLayout::Orientation> orientation,
                PrinterControl &control, QWidget *parent, ReportPreview::Options options = {})
{
    // An empty optional keeps the paper as it comes: the control is neither turned nor handed to
    // the preview.
    if (orientation) {
        if (*orientation == QPageLayout::Landscape)
            control.ChngOrientationLandscape();
        else
            control.ChngOrientationPortrait();
        // Handing over the control makes the preview apply its orientation to its own copy of the
        // page.
        options.orientation = &control;
    }
    ReportPreview::show(document, context.messages, parent, options);
    // Comparing an empty optional with a value gives false, so a layout without orientation skips
    // the reset. Only a landscape turn is reset here.
    if (orientation == QPageLayout::Landscape)
        control.ReSetOrientation();
}

void saveEach(const Payslips &payslips, Messages &messages, const PrintActions::FolderChooser &chooseFolder, QWidget *parent)
{
    // A supplied chooser replaces the folder dialog. A cancelled choice gives an empty path, and
    // then nothing is written and no message shown.
    const QString folder = chooseFolder ? chooseFolder(parent)
                                        : FileChoosers::folder(parent, QStringLiteral("پوشه فيشهاي كارمندان"));
    if (folder.isEmpty())
        return;
    const int total = int(payslips.employeeCodes.size());
    // The bar runs from 0 to the number of employee codes. The null cancel text gives the dialog
    // no cancel button, so the writing runs to its end.
    QProgressDialog progress(QStringLiteral("ذخيره فيشها"), QString(), 0, total, parent);
    progress.setWindowModality(Qt::WindowModal);
    // Runs shorter than a second finish before the dialog appears.
    progress.setMinimumDuration(1000);
    QString error;
    int written = 0;
    // The callback shows files done and ignores the total it is given. The count in the message is
    // the written value filled in by the call, shown only when the call returns true.
    const bool whole = PayslipFiles::writePerEmployee(payslips, folder, [&progress](int64_t done, int64_t) { progress.setValue(int(done)); },
                                                      &error, &written);
    // Setting the maximum lets the window-modal dialog close even if the callback never reached
    // the total.
    progress.setValue(total);
    messages.showTimedMessage(whole ? QStringLiteral("%1 فيش در پوشه ذخيره شد").arg(written)
                                    : QStringLiteral("امكان ذخيره فايل وجود ندارد"));
}

} // namespace

// Binds the window as parent, so the PrintChoice calls a one-argument action. An empty window
// action makes every request do nothing.
PrintAction PrintActions::over(WindowAction action, QWidget *parent)
{
    return [action = std::move(action), parent](const PrintRequest &request) {
        if (action)
            action(request, parent);
    };
}

PrintActions::WindowAction PrintActions::listReport(AppContext context, PrinterControl &control)
{
    // control is captured by reference, which is why it must outlive the returned action.
    return [context, &control](const PrintRequest &request, QWidget *parent) {
        try {
            // The build and the modal preview both run inside the callback, so they finish while
            // the titles database is still handed to it.
            PrintTitles::use(context.data.base(), request.monthFile, [&](Database &titles) {
                const auto built = ListPrintReport::build(context.data.base(), titles, request.definition,
                                                          PrintContext::of(context.state, request.period));
                // A null result means no layout holds this definition, so the clerk gets a message
                // and no preview.
                if (!built) {
                    // no layout holds this shape of definition
                    context.messages.showTimedMessage(QStringLiteral("امكان چاپ گزارش وجود ندارد"));
                    return;
                }
                showTurned(context, built->document, built->orientation, control, parent);
            });
        } catch (const StorageError &) {
            // A StorageError from the titles or from the build ends in this one message. Other
            // exception types pass on to the caller.
            context.messages.showTimedMessage(NotPrintable);
        }
    };
}

PrintActions::WindowAction PrintActions::payslips(AppContext context, PrinterControl &control, FolderChooser chooseFolder)
{
    return [context, &control, chooseFolder](const PrintRequest &request, QWidget *parent) {
        try {
            PrintTitles::use(context.data.base(), request.monthFile, [&](Database &titles) {
                // The definition number is narrowed to int for PayslipReport.
                const auto payslips = PayslipReport::build(context.data.base(), titles, int(request.definition),
                                                           PrintContext::of(context.state, request.period));
                if (!payslips) {
                    context.messages.showTimedMessage(NotPrintable);
                    return;
                }
                ReportPreview::Options options;
                // The command captures payslips and context by reference. This works because the
                // preview is modal and returns before this callback ends.
                options.commands.push_back({QStringLiteral("SaveEachCmd"), QStringLiteral("ذخيره فيش هر كارمند در يك فايل"),
                                            [&](QWidget *preview) { saveEach(*payslips, context.messages, chooseFolder, preview); }});
                showTurned(context, payslips->document, payslips->orientation, control, parent, options);
            });
        } catch (const StorageError &) {
            context.messages.showTimedMessage(NotPrintable);
        }
    };
}
