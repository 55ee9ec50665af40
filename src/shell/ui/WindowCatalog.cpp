#include "shell/ui/WindowCatalog.h"

#include "app/WindowRegistry.h"
#include "backup/ui/BackupWindows.h"
#include "codetables/ui/CodeTableWindows.h"
#include "definitions/ui/CalculationWindows.h"
#include "definitions/ui/DefinitionWindows.h"
#include "loans/ui/LoanWindows.h"
#include "payroll/ui/MonthlyListWindows.h"
#include "payroll/ui/PayrollWindows.h"
#include "personnel/ui/PersonnelWindows.h"
#include "reports/ui/DecreePreview.h"
#include "reports/ui/ReportWindows.h"
#include "shell/ui/About.h"
#include "transfer/ui/TransferWindows.h"

namespace WindowCatalog {

void registerAll(WindowRegistry &controller, AppContext context, QWidget *parent)
{
    context.printDecree = DecreePreview::hook(context);
    registerCodeTableWindows(controller, context, parent);
    registerDefinitionWindows(controller, context, parent);
    registerCalculationWindows(controller, context, parent);
    registerPersonnelWindows(controller, context, parent);
    registerMonthlyListWindows(controller, context, parent);
    registerBackupWindows(controller, context, parent);
    registerLoanWindows(controller, context, parent);
    registerPayrollWindows(controller, context, parent);
    registerReportWindows(controller, context, parent);
    registerTransferWindows(controller, context, parent);
    controller.registerWindow(QStringLiteral("About"), [parent] {
        About window(parent);
        window.exec();
    });
}

} // namespace WindowCatalog
