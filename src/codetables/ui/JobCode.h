#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/NewCodeDialog.h"

// Allots the code of a new row of jobs.
class JobCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit JobCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(CodeTableMembers::jobs(), context, parent)
    {
    }
};
