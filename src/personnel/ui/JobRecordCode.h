#pragma once

#include "family/ui/NewCodeDialog.h"
#include "personnel/DecreeAllotment.h"

// Allots the number of a new decree of one employee and makes the decree row.
class JobRecordCode : public NewCodeDialog
{
    Q_OBJECT
public:
    JobRecordCode(AppContext context, int32_t employeeCode, QWidget *parent = nullptr)
        : NewCodeDialog(DecreeAllotment::rule(), std::make_unique<DecreeAllotment>(context, employeeCode), context, parent)
    {
    }

    int64_t acceptedNumber() const { return acceptedKey(); }
};
