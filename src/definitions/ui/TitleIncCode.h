/*
 * Declares the dialog that opens a new earnings column: the earnings kind's code dialog settings
 * with a ColumnTitleNewCode bound to that kind, the base database and the messages.
 */
#pragma once

#include "family/ui/NewCodeDialog.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ColumnTitleNewCode.h"
#include "storage/DataLink.h"

// Opens an earnings column under the code the clerk types.
class TitleIncCode : public NewCodeDialog
{
    Q_OBJECT
public:
    explicit TitleIncCode(AppContext context, QWidget *parent = nullptr)
        : NewCodeDialog(ColumnKinds::earnings().codeDialog,
                        std::make_unique<ColumnTitleNewCode>(ColumnKinds::earnings(), context.data.base(), context.messages), context, parent)
    {
    }
};
