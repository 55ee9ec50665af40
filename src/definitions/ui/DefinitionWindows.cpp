/*
 * Adds the three definition lists, column titles, global variables and lookup tables, to the
 * window registry as modal windows under their class names, each built with the same context and
 * parent.
 */
#include "definitions/ui/DefinitionWindows.h"

#include "definitions/ui/TableList.h"
#include "definitions/ui/TitleList.h"
#include "definitions/ui/VarList.h"
#include "family/ui/ModalWindow.h"

void registerDefinitionWindows(WindowRegistry &registry, AppContext context, QWidget *parent)
{
    registerModal<TitleList>(registry, QStringLiteral("TitleList"), context, parent);
    registerModal<VarList>(registry, QStringLiteral("VarList"), context, parent);
    registerModal<TableList>(registry, QStringLiteral("TableList"), context, parent);
}
