#include "reports/ui/PrintActions.h"

#include "app/Messages.h"
#include "reports/ListPrintReport.h"
#include "reports/PrinterControl.h"
#include "reports/ui/ReportPreview.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

namespace {

const QString NotPrintable = QStringLiteral("امكان چاپ وجود ندارد");

// A period that added no month file takes its titles from the current list.
template<typename Use>
void withTitles(AppContext context, const PrintRequest &request, Use use)
{
    if (request.monthFile.isEmpty()) {
        use(context.data.base());
        return;
    }
    Database month(request.monthFile, Database::Mode::ReadOnly);
    use(month);
}

} // namespace

PrintAction PrintActions::listReport(AppContext context, PrinterControl &control)
{
    return [context, &control](const PrintRequest &request) {
        try {
            withTitles(context, request, [&](Database &titles) {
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
