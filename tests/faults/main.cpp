#include "support/FaultInjection.h"

#include <QApplication>
#include <QtTest>

int runFaultLoopTest(int argc, char **argv);

int main(int argc, char **argv)
{
    // before any database is opened, so that every connection goes through it
    FaultInjection::install();
    QApplication app(argc, argv);
    return runFaultLoopTest(argc, argv) == 0 ? 0 : 1;
}
