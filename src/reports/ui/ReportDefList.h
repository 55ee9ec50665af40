#pragma once

#include "family/ui/CodeListWindow.h"
#include "reports/ReportDefinitionForm.h"

// The list of report definitions. A new definition is made at once with the defaults and
// opened in its editor.
class ReportDefList : public CodeListWindow
{
    Q_OBJECT
public:
    explicit ReportDefList(AppContext context, QWidget *parent = nullptr);

protected:
    ReportDefList(AppContext context, ReportDefinitionForm::Kind kind, QWidget *parent);
    std::optional<int64_t> runNewCode() override;
    bool runDetail(int64_t key) override;

private:
    ReportDefinitionForm::Kind m_kind;
};
