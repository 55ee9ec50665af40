/*
 * List of education degrees built on CodeListWindowOf, paired with EducateCode for allotting new
 * codes and EducateDtlInfo for editing a row.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "codetables/ui/EducateCode.h"
#include "codetables/ui/EducateDtlInfo.h"
#include "family/ui/CodeListWindowOf.h"

// The list of education degrees.
class EducateList : public CodeListWindowOf<EducateCode, EducateDtlInfo>
{
    Q_OBJECT
public:
    explicit EducateList(AppContext context, QWidget *parent = nullptr)
        : CodeListWindowOf(CodeTableMembers::educationDegrees(), context, parent)
    {
    }
};
