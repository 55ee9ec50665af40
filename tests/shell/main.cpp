#include "shell/ui/ApplicationLook.h"

#include <QApplication>
#include <QtTest>

int runMainWindowTest(int argc, char **argv);
int runMessageWindowsTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationLook::apply(app);
    int failures = 0;
    failures += runMainWindowTest(argc, argv);
    failures += runMessageWindowsTest(argc, argv);
    return failures;
}
