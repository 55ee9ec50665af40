/*
 * A ReportDefList fixed to payslip report definitions, adding nothing else.
 */
#include "reports/ui/FishDefList.h"

FishDefList::FishDefList(AppContext context, QWidget *parent)
    : ReportDefList(context, ReportDefinitionForm::Kind::Payslip, parent)
{
}
