#include "reports/ui/ReportDefList.h"

#include "app/WorkingState.h"
#include "reports/ReportDefinitionForm.h"
#include "reports/ui/ReportDefinition.h"
#include "storage/DataLink.h"

ReportDefList::ReportDefList(AppContext context, QWidget *parent)
    : CodeListWindow(ReportDefinitionForm::listMember(), context, parent)
{
}

std::optional<int64_t> ReportDefList::runNewCode()
{
    CodeFamilyRows rows(context().data.base(), ReportDefinitionForm::listMember().table);
    return ReportDefinitionForm::create(rows, context().messages);
}

bool ReportDefList::runDetail(int64_t key)
{
    ReportDefinition window(context(), key, this);
    window.exec();
    return context().state.DetailSaved;
}
