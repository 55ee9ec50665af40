#include "app/AppContext.h"
#include "shell/MainMenuController.h"
#include "shell/Startup.h"
#include "app/WorkingState.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/WidgetMessages.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/DataPaths.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    QApplication::setOrganizationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);

    WorkingState state;
    WidgetMessages messages(state);
    Startup startup(state, DataPaths::defaultRoot());
    if (!startup.run()) {
        messages.showMessage(startup.errorText());
        return 1;
    }

    AppContext context{state, startup.dataLink(), messages, startup.evaluator()};
    MainMenuController controller(context);
    Dolvira window(context, controller);
    messages.setParent(&window);
    WindowCatalog::registerAll(controller, context, &window);
    window.refreshCommands();
    window.show();
    const int result = app.exec();
    startup.shutDown();
    return result;
}
