#include "reports/ui/PrintActions.h"

#include "app/Messages.h"
#include "reports/ListPrintReport.h"
#include "reports/PrintTitles.h"
#include "reports/PrinterControl.h"
#include "reports/ui/ReportPreview.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

namespace {

const QString NotPrintable = QStringLiteral("امكان چاپ وجود ندارد");

} // namespace

PrintAction PrintActions::listReport(AppContext context, PrinterControl &control)
{
    return [context, &control](const PrintRequest &request) {
        try {
            PrintTitles::use(context.data.base(), request.monthFile, [&](Database &titles) {
                const auto built = ListPrintReport::build(context.data.base(), titles, request.definition, context.state);
                if (!built) {
                    // no layout holds this shape of definition
                    context.messages.showTimedMessage(QStringLiteral("امكان چاپ گزارش وجود ندارد"));
                    return;
                }
                ReportPreview::Options options;
                // the 132-column layouts are printed as the paper comes
                if (built->orientation) {
                    if (*built->orientation == QPageLayout::Landscape)
                        control.ChngOrientationLandscape();
                    else
                        control.ChngOrientationPortrait();
                    options.orientation = &control;
                }
                ReportPreview::show(built->document, context.messages, request.parent, options);
                if (built->orientation == QPageLayout::Landscape)
                    control.ReSetOrientation();
            });
        } catch (const StorageError &) {
            context.messages.showTimedMessage(NotPrintable);
        }
    };
}
