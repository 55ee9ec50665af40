/*
 * Detail window for one row of places of service: hands CodeDetailWindow the places member, the
 * context's base and the row key.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/CodeDetailWindow.h"
#include "storage/DataLink.h"

// Edits one row of places of service.
class PlaceDtlInfo : public CodeDetailWindow
{
    Q_OBJECT
public:
    PlaceDtlInfo(AppContext context, int64_t key, QWidget *parent = nullptr)
        : CodeDetailWindow(CodeTableMembers::places(), context.data.base(), context, key, parent)
    {
    }
};
