/*
 * Registers both loan windows as modal windows under their object names, sharing one context and
 * parent.
 */
#include "loans/ui/LoanWindows.h"

#include "family/ui/ModalWindow.h"
#include "loans/ui/VamList.h"
#include "loans/ui/Vam_Save_Declare.h"

void registerLoanWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<Vam_Save_Declare>(registry, QStringLiteral("Vam_Save_Declare"), context, parent);
    registerModal<VamList>(registry, QStringLiteral("VamList"), context, parent);
}
