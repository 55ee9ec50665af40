// The main of the test executables: the kind of application the executable's tests need, then
// every test class registered in it (support/TestRegistry.h). tests/CMakeLists.txt sets the switches.
#include "support/TestRegistry.h"

#ifdef DOLVIRA_TEST_FAULTS
#include "support/FaultInjection.h"
#endif
#ifdef DOLVIRA_TEST_LOOK
#include "shell/ui/ApplicationLook.h"
#endif

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char **argv)
{
#ifdef DOLVIRA_TEST_FAULTS
    // before any database is opened, so that every connection goes through it
    FaultInjection::install();
#endif
#ifdef DOLVIRA_TEST_CORE
    QCoreApplication app(argc, argv);
#else
    QApplication app(argc, argv);
#endif
#ifdef DOLVIRA_TEST_LOOK
    ApplicationLook::apply(app);
#endif
    return runRegisteredTests(argc, argv);
}
