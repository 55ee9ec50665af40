/*
 * Registers each subsystem's window with the registry under a string name, together with the code
 * that opens it over parent. These names are the strings the main window passes to its controller
 * when enabling and running commands. Most windows go through registerModal; a few need their own
 * opener. The month list opens only if it reports itself open, last-list deletion runs a question
 * with no window, and About takes no context. Each opener captures its own copy of context, so any
 * change to context must happen before it is captured.
 */
#include "shell/ui/WindowCatalog.h"

#include "app/WindowRegistry.h"
#include "backup/ui/BackupDbf.h"
#include "backup/ui/Restore.h"
#include "codetables/ui/Department.h"
#include "codetables/ui/EducateList.h"
#include "codetables/ui/JobsFRM.h"
#include "codetables/ui/PlacesFRM.h"
#include "codetables/ui/StaffGroupsFRM.h"
#include "definitions/ui/CalculatorFRM.h"
#include "definitions/ui/Formul_Define.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "definitions/ui/TableList.h"
#include "definitions/ui/TitleList.h"
#include "definitions/ui/VarList.h"
#include "family/ui/ModalWindow.h"
#include "loans/ui/VamList.h"
#include "loans/ui/Vam_Save_Declare.h"
#include "payroll/LastListDeletion.h"
#include "payroll/ui/MonthListfrm.h"
#include "payroll/ui/NewList.h"
#include "payroll/ui/ReferenceList.h"
#include "personnel/ui/EmployeeList.h"
#include "personnel/ui/JobRecord.h"
#include "reports/ui/DecreePreview.h"
#include "reports/ui/ReportWindows.h"
#include "shell/ui/About.h"
#include "transfer/ui/BankList.h"
#include "transfer/ui/DiskBank.h"

namespace WindowCatalog {

void registerAll(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    // Set first: every opener below copies context when it is registered, so an opener registered
    // before this line would keep a context without the decree-printing hook.
    context.printDecree = DecreePreview::hook(context);

    // code tables and the organisation's details
    registerModal<StaffGroupsFRM>(registry, QStringLiteral("StaffGroupsFRM"), context, parent);
    registerModal<JobsFRM>(registry, QStringLiteral("JobsFRM"), context, parent);
    registerModal<PlacesFRM>(registry, QStringLiteral("PlacesFRM"), context, parent);
    registerModal<EducateList>(registry, QStringLiteral("EducateList"), context, parent);
    registerModal<Department>(registry, QStringLiteral("Department"), context, parent);

    // definitions: list columns, global variables, lookup tables, calculation rules, formulas
    registerModal<TitleList>(registry, QStringLiteral("TitleList"), context, parent);
    registerModal<VarList>(registry, QStringLiteral("VarList"), context, parent);
    registerModal<TableList>(registry, QStringLiteral("TableList"), context, parent);
    registerModal<GTRDtlInfo>(registry, QStringLiteral("GTRDtlInfo"), context, parent);
    registerModal<Formul_Define>(registry, QStringLiteral("Formul_Define"), context, parent);
    registerModal<CalculatorFRM>(registry, QStringLiteral("CalculatorFRM"), context, parent);

    // personnel; from the menu the decree window only looks decrees up
    registerModal<EmployeeList>(registry, QStringLiteral("EmployeeList"), context, parent);
    registerModal<JobRecord>(registry, QStringLiteral("JobRecord"), context, parent);

    // the monthly cycle
    registerModal<NewList>(registry, QStringLiteral("NewList"), context, parent);
    // MonthListfrm is built and then shown only if isOpen returns true; otherwise it is destroyed
    // without being shown.
    registry.registerWindow(QStringLiteral("MonthListfrm"), [context, parent] {
        MonthListfrm window(context, parent);
        if (window.isOpen())
            window.exec();
    });
    // a question and the deletion, no window of its own
    registry.registerWindow(QStringLiteral("DeleteLastList"), [context] { LastListDeletion(context).askAndDelete(); });

    registerModal<BackupDbf>(registry, QStringLiteral("BackupDbf"), context, parent);
    registerModal<Restore>(registry, QStringLiteral("Restore"), context, parent);

    registerModal<Vam_Save_Declare>(registry, QStringLiteral("Vam_Save_Declare"), context, parent);
    registerModal<VamList>(registry, QStringLiteral("VamList"), context, parent);

    registerModal<ReferenceList>(registry, QStringLiteral("ReferenceList"), context, parent);
    // The report windows are registered by registerReportWindows with the same context and parent.
    registerReportWindows(registry, context, parent);
    registerModal<BankList>(registry, QStringLiteral("BankList"), context, parent);
    registerModal<DiskBank>(registry, QStringLiteral("DiskBank"), context, parent);

    // About needs neither context nor data, so only parent is captured.
    registry.registerWindow(QStringLiteral("About"), [parent] {
        About window(parent);
        window.exec();
    });
}

} // namespace WindowCatalog
