#include "definitions/ui/DefinitionWindows.h"

#include "definitions/ui/TableList.h"
#include "definitions/ui/TitleList.h"
#include "definitions/ui/VarList.h"
#include "shell/ui/ModalWindow.h"

void registerDefinitionWindows(MainMenuController &controller, AppContext context, QWidget *parent)
{
    registerModal<TitleList>(controller, QStringLiteral("TitleList"), context, parent);
    registerModal<VarList>(controller, QStringLiteral("VarList"), context, parent);
    registerModal<TableList>(controller, QStringLiteral("TableList"), context, parent);
}
