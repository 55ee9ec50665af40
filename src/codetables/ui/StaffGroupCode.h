#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/NewCodeDialog.h"

// Allots the code of a new row of staff groups.
class StaffGroupCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit StaffGroupCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(CodeTableMembers::staffGroups(), context, parent)
    {
    }
};
