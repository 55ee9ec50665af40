/*
 * Detail window for one row of education degrees: hands CodeDetailWindow the educationDegrees
 * member, the context's base and the row key.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/CodeDetailWindow.h"
#include "storage/DataLink.h"

// Edits one row of education degrees.
class EducateDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    EducateDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(CodeTableMembers::educationDegrees(), context.data.base(), context, key, parent)
    {
    }
};
