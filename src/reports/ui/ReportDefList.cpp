/*
 * Code list window over report or payslip definitions. The kind set at construction picks the
 * table listed, the table new codes go into, and the kind of editor that opens.
 */
#include "reports/ui/ReportDefList.h"

#include "reports/ui/ReportDefinition.h"
#include "storage/DataLink.h"

ReportDefList::ReportDefList(AppContext context, QWidget *parent)
    : ReportDefList(context, ReportDefinitionForm::Kind::Report, parent)
{
}

ReportDefList::ReportDefList(AppContext context, ReportDefinitionForm::Kind kind, QWidget *parent)
    : CodeListWindow(ReportDefinitionForm::listMember(kind), context, parent)
    , m_kind(kind)
{
}

std::optional<int64_t> ReportDefList::runNewCode()
{
    // Builds a store over the kind's own table and leaves making the new definition, and any
    // message, to ReportDefinitionForm.
    CodeTableStore rows(context().data.base(), ReportDefinitionForm::listMember(m_kind).table);
    return ReportDefinitionForm::create(rows, context().messages, m_kind);
}

bool ReportDefList::runDetail(int64_t key)
{
    ReportDefinition window(context(), key, m_kind, this);
    // Returns true only when the editor is accepted.
    return window.exec() == QDialog::Accepted;
}
