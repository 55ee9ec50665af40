#pragma once

#include "family/ui/CodeDetailWindow.h"
#include "definitions/DefinitionMembers.h"
#include "storage/DataLink.h"

// Names one global variable and sets its value.
class VarDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    VarDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(DefinitionMembers::variables(), context.data.base(), context, key, parent)
    {
    }
};
