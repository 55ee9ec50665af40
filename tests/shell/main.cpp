#include "shell/ui/ApplicationLook.h"
#include "shell/ui/GuardedApplication.h"

#include <QtTest>

int runMainWindowTest(int argc, char **argv);
int runMessageWindowsTest(int argc, char **argv);
int runRefusedWritesTest(int argc, char **argv);
int runFaultNetTest(int argc, char **argv);
int runBoxAlignmentTest(int argc, char **argv);
int runWindowTitleWidthTest(int argc, char **argv);
int runFocusMarkTest(int argc, char **argv);
int runFileChoosersTest(int argc, char **argv);

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    ApplicationLook::apply(app);
    // a window test that lets an exception escape is told, not passed over
    app.setFaultHandler([](const QString &cause) { qCritical("exception escaped a window: %s", qPrintable(cause)); });
    int failures = 0;
    failures += runMainWindowTest(argc, argv);
    failures += runMessageWindowsTest(argc, argv);
    failures += runRefusedWritesTest(argc, argv);
    failures += runBoxAlignmentTest(argc, argv);
    failures += runWindowTitleWidthTest(argc, argv);
    failures += runFocusMarkTest(argc, argv);
    failures += runFileChoosersTest(argc, argv);
    failures += runFaultNetTest(argc, argv); // last: the net tells one fault per run
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
