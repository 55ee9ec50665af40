#include "transfer/ui/TransferWindows.h"

#include "family/ui/ModalWindow.h"
#include "transfer/ui/BankList.h"

void registerTransferWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<BankList>(registry, QStringLiteral("BankList"), context, parent);
}
