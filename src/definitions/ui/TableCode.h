#pragma once

#include "family/ui/NewCodeDialog.h"
#include "definitions/DefinitionMembers.h"

// Allots the code of a new lookup table and its file.
class TableCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit TableCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(DefinitionMembers::lookupTables(), context, parent)
    {
    }
};
