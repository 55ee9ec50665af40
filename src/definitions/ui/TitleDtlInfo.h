#pragma once

#include "family/ui/CodeDetailWindow.h"
#include "definitions/DefinitionMembers.h"
#include "storage/DataLink.h"

// Renames one list column; a name another column has gets "@".
class TitleDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    TitleDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(DefinitionMembers::columnTitles(), context.data.base(), context, key, parent)
    {
    }
};
