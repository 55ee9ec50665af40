#pragma once

#include "family/ui/NewCodeDialog.h"
#include "loans/NewLoanNumber.h"

// Allots the number of a new loan or savings grant, proposing the next free one.
class VamCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit VamCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(NewLoanNumber::rule(), std::make_unique<NewLoanNumber>(context), context, parent)
    {
    }
    int32_t acceptedNumber() const { return int32_t(acceptedKey()); }
};
