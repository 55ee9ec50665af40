/*
 * Declares the dialog that opens a new deduction column: the deductions kind's code dialog
 * settings with a ColumnTitleNewCode bound to that kind, the base database and the messages.
 */
#pragma once

#include "family/ui/NewCodeDialog.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ColumnTitleNewCode.h"
#include "storage/DataLink.h"

// Opens a deduction column under the code the clerk types.
class TitleDecCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit TitleDecCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(ColumnKinds::deductions().codeDialog,
                        std::make_unique<ColumnTitleNewCode>(ColumnKinds::deductions(), context.data.base(), context.messages), context, parent)
    {
    }
};
