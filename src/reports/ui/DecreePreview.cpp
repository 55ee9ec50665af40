#include "reports/ui/DecreePreview.h"

#include "app/DecreePrintData.h"
#include "reports/DecreePrintout.h"
#include "reports/ui/ReportPreview.h"

namespace DecreePreview {

decltype(AppContext::printDecree) hook(AppContext context)
{
    return [context](const DecreePrintData &decree, QWidget *parent) {
        ReportPreview::show(DecreePrintout::build(decree, context.state), context.messages, parent);
    };
}

} // namespace DecreePreview
