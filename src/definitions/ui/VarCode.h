#pragma once

#include "family/ui/NewCodeDialog.h"
#include "definitions/DefinitionMembers.h"

// Allots the code of a new global variable.
class VarCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit VarCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(DefinitionMembers::variables(), context, parent)
    {
    }
};
