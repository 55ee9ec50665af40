#include "reports/ui/ReportWindows.h"

#include "family/ui/ModalWindow.h"
#include "reports/ui/ReportDefList.h"

void registerReportWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<ReportDefList>(registry, QStringLiteral("ReportDefList"), context, parent);
}
