/*
 * List of jobs built on CodeListWindowOf, paired with JobCode for allotting new codes and
 * JobDtlInfo for editing a row.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "codetables/ui/JobCode.h"
#include "codetables/ui/JobDtlInfo.h"
#include "family/ui/CodeListWindowOf.h"

// The list of jobs.
class JobsFRM : public CodeListWindowOf<JobCode, JobDtlInfo>
{
    Q_OBJECT
public:
    explicit JobsFRM(AppContext context, QWidget *parent = nullptr)
        : CodeListWindowOf(CodeTableMembers::jobs(), context, parent)
    {
    }
};
