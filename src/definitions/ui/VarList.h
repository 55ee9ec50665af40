/*
 * Declares the global-variable list as the generic code list window, with VarCode for new codes
 * and VarDtlInfo for details.
 */
#pragma once

#include "family/ui/CodeListWindowOf.h"
#include "definitions/DefinitionMembers.h"
#include "definitions/ui/VarCode.h"
#include "definitions/ui/VarDtlInfo.h"

// The list of global variables.
class VarList : public CodeListWindowOf<VarCode, VarDtlInfo>
{
    Q_OBJECT
public:
    explicit VarList(AppContext context, QWidget *parent = nullptr)
        : CodeListWindowOf(DefinitionMembers::variables(), context, parent)
    {
    }
};
