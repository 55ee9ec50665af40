/*
 * Detail window for one row of staff groups: hands CodeDetailWindow the staffGroups member, the
 * context's base and the row key.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/CodeDetailWindow.h"
#include "storage/DataLink.h"

// Edits one row of staff groups.
class StaffGroupDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    StaffGroupDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(CodeTableMembers::staffGroups(), context.data.base(), context, key, parent)
    {
    }
};
