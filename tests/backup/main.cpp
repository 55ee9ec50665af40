#include "support/TestRegistry.h"

#include <QApplication>

void allowLongKillRuns();

int main(int argc, char **argv)
{
    allowLongKillRuns();   // before any test: a long kill run needs a longer time limit
    QApplication app(argc, argv);
    return runRegisteredTests(argc, argv);
}
