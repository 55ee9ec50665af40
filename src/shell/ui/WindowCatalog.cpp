#include "shell/ui/WindowCatalog.h"

#include "shell/MainMenuController.h"
#include "shell/ui/About.h"

namespace WindowCatalog {

namespace {

// Every window is created fresh, shown modally and destroyed when it closes.
template <typename Window>
MainMenuController::Opener modal(AppContext context, QWidget *parent)
{
    return [context, parent] {
        Window window(context, parent);
        window.exec();
    };
}

} // namespace

void registerAll(MainMenuController &controller, AppContext context, QWidget *parent)
{
    Q_UNUSED(context);
    controller.registerWindow(QStringLiteral("About"), [parent] {
        About window(parent);
        window.exec();
    });
}

} // namespace WindowCatalog
