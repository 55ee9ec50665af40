/*
 * Builds the hook kept in AppContext::printDecree: a lambda holding a copy of the context. It
 * builds the decree printout from the given data and the context's state, then shows it in the
 * preview, parented to owner when owner is a widget and with no parent otherwise.
 */
#include "reports/ui/DecreePreview.h"

#include "app/DecreePrintData.h"
#include "reports/DecreePrintout.h"
#include "reports/PrintContext.h"
#include "reports/ui/ReportPreview.h"

#include <QWidget>

namespace DecreePreview {

decltype(AppContext::printDecree) hook(AppContext context)
{
    return [context](const DecreePrintData &decree, QObject *owner) {
        ReportPreview::show(DecreePrintout::build(decree, PrintContext::of(context.state)), context.messages,
                            qobject_cast<QWidget *>(owner));
    };
}

} // namespace DecreePreview
