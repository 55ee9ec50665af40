/*
 * Connects the structure list to CodeListWindow: a new code comes from the BankStructCode dialog,
 * and a detail opens the settings window for that structure's kind.
 */
#include "transfer/ui/BankList.h"

#include "transfer/StructureActions.h"
#include "transfer/ui/BankStructCode.h"
#include "transfer/ui/StructSettingsWindow.h"

BankList::BankList(AppContext context, QWidget *parent)
    : CodeListWindow(StructureActions::listMember(), context, parent)
{
}

std::optional<int64_t> BankList::runNewCode()
{
    BankStructCode dialog(context(), this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.acceptedKey();
}

bool BankList::runDetail(int64_t key)
{
    const std::optional<TransferStructure> structure = StructureActions(context()).open(key);
    // A structure that cannot be opened counts as unchanged.
    return structure && runStructSettings(*structure, context(), this);
}
