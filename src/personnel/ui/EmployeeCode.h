#pragma once

#include "family/ui/NewCodeDialog.h"
#include "personnel/NewEmployeeCode.h"

#include <optional>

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

    // The new employee's code once the clerk has allotted one; nothing when there is no staff
    // group yet (the clerk is told) or the dialog was left.
    static std::optional<int32_t> allot(AppContext context, QWidget *parent)
    {
        if (!NewEmployeeCode::staffGroupExists(context))
            return std::nullopt;
        EmployeeCode dialog(context, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.acceptedCode();
    }
};
