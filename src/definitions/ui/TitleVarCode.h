#pragma once

#include "family/ui/NewCodeDialog.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ColumnTitleNewCode.h"
#include "storage/DataLink.h"

// Opens a variable column under the code the clerk types.
class TitleVarCode : public NewCodeDialog
{
    Q_OBJECT
public:
    // Declares the dialog that opens a new variable column: the variables kind's code dialog
    // settings with a ColumnTitleNewCode bound to that kind, the base database and the messages.
    explicit TitleVarCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(ColumnKinds::variables().codeDialog,
                        std::make_unique<ColumnTitleNewCode>(ColumnKinds::variables(), context.data.base(), context.messages), context, parent)
    {
    }
};
