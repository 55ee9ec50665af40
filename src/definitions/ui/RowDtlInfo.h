#pragma once

#include "family/ui/CodeDetailWindow.h"
#include "definitions/DefinitionMembers.h"
#include "storage/DataLink.h"

// Edits the base and function values of one row of a lookup table.
class RowDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    RowDtlInfo(AppContext context, Database &tableFile, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(DefinitionMembers::lookupRows(), tableFile, context, key, parent)
    {
    }
};
