#pragma once

#include "codetables/CodeTableMembers.h"
#include "family/ui/NewCodeDialog.h"

// Allots the code of a new row of places of service.
class PlaceCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit PlaceCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(CodeTableMembers::places(), context, parent)
    {
    }
};
