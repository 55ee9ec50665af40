/*
 * Registers the two definition lists and the three print windows under the names the main menu's
 * commands open. The three print windows differ only in the kind of request they print and the
 * action they print with.
 */
#include "reports/ui/ReportWindows.h"

#include "app/Messages.h"
#include "family/ui/ModalWindow.h"
#include "reports/PrinterControl.h"
#include "reports/ui/FishDefList.h"
#include "reports/ui/PrintActions.h"
#include "reports/ui/PrintWindow.h"
#include "reports/ui/ReportDefList.h"

namespace {

void registerPrintWindow(WindowRegistry &registry, const QString &name, PrintRequest::Kind kind, AppContext context, QWidget *parent)
{
    // The lambda copies kind, context and parent, so each opening builds a fresh control, action
    // and window. exec() blocks until the clerk closes the window.
    registry.registerWindow(name, [=] {
        PrinterControl control; // the window's own, for its life
        // Payslips get the payslip action; month and period reports both use the list-report
        // action and are told apart by kind.
        const PrintActions::WindowAction action = kind == PrintRequest::Kind::Payslips ? PrintActions::payslips(context, control)
                                                                         : PrintActions::listReport(context, control);
        PrintWindow window(context, kind, action, parent);
        window.exec();
    });
}

} // namespace

void registerReportWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<ReportDefList>(registry, QStringLiteral("ReportDefList"), context, parent);
    registerModal<FishDefList>(registry, QStringLiteral("FishDefList"), context, parent);
    registerPrintWindow(registry, QStringLiteral("PrintRptFRM"), PrintRequest::Kind::MonthReport, context, parent);
    registerPrintWindow(registry, QStringLiteral("PrintTermRptFRM"), PrintRequest::Kind::PeriodReport, context, parent);
    registerPrintWindow(registry, QStringLiteral("FishRptFRM"), PrintRequest::Kind::Payslips, context, parent);
}
