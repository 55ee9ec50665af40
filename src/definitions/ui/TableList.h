/*
 * Declares the lookup-table list as the generic code list window, using TableCode for new codes
 * and TableDtlInfo for details.
 */
#pragma once

#include "family/ui/CodeListWindowOf.h"
#include "definitions/DefinitionMembers.h"
#include "definitions/ui/TableCode.h"
#include "definitions/ui/TableDtlInfo.h"

// The list of lookup tables.
class TableList : public CodeListWindowOf<TableCode, TableDtlInfo>
{
    Q_OBJECT
public:
    explicit TableList(AppContext context, QWidget *parent = nullptr)
        : CodeListWindowOf(DefinitionMembers::lookupTables(), context, parent)
    {
    }
};
