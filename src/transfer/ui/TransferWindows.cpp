/*
 * Registers BankList and DiskBank as modal windows under their own names, each given the context
 * and the parent.
 */
#include "transfer/ui/TransferWindows.h"

#include "family/ui/ModalWindow.h"
#include "transfer/ui/BankList.h"
#include "transfer/ui/DiskBank.h"

void registerTransferWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<BankList>(registry, QStringLiteral("BankList"), context, parent);
    registerModal<DiskBank>(registry, QStringLiteral("DiskBank"), context, parent);
}
