/*
 * Detail window for one job row: hands CodeDetailWindow the jobs member, the context's base and
 * the row key.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/CodeDetailWindow.h"
#include "storage/DataLink.h"

// Edits one row of jobs.
class JobDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    JobDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(CodeTableMembers::jobs(), context.data.base(), context, key, parent)
    {
    }
};
