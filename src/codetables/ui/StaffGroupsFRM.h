/*
 * List of staff groups built on CodeListWindowOf, paired with StaffGroupCode for allotting new
 * codes and StaffGroupDtlInfo for editing a row.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "codetables/ui/StaffGroupCode.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
#include "family/ui/CodeListWindowOf.h"

// The list of staff groups.
class StaffGroupsFRM : public CodeListWindowOf<StaffGroupCode, StaffGroupDtlInfo>
{
    Q_OBJECT
public:
    explicit StaffGroupsFRM(AppContext context, QWidget *parent = nullptr)
        : CodeListWindowOf(CodeTableMembers::staffGroups(), context, parent)
    {
    }
};
