#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/NewCodeDialog.h"

// Allots the code of a new row of education degrees.
class EducateCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit EducateCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(CodeTableMembers::educationDegrees(), context, parent)
    {
    }
};
