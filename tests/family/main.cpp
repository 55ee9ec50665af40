#include "support/FaultInjection.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

int runSelectPicTest(int argc, char **argv);
int runEmployeePicksTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FaultInjection::install();
    // the remembered picture folder goes to a settings file of this run, not the user's
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    int failures = 0;
    failures += runSelectPicTest(argc, argv);
    failures += runEmployeePicksTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
