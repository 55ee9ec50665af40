#include "shell/ui/ApplicationLook.h"
#include "shell/ui/GuardedApplication.h"
#include "support/TestRegistry.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    ApplicationLook::apply(app);
    // a window test that lets an exception escape is told, not passed over
    app.setFaultHandler([](const QString &cause) { qCritical("exception escaped a window: %s", qPrintable(cause)); });
    return runRegisteredTests(argc, argv);
}
