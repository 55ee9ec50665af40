#pragma once

#include "family/ui/NewCodeDialog.h"
#include "personnel/NewEmployeeCode.h"

// Allots the code of a new employee and creates the employee with its reference-list row.
class EmployeeCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit EmployeeCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(NewEmployeeCode::rule(), std::make_unique<NewEmployeeCode>(context), context, parent)
    {
    }

    int32_t acceptedCode() const { return int32_t(acceptedKey()); }
};
