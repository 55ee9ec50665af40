/*
 * Runs each transfer test suite in turn under one QApplication, with user-scope QSettings
 * redirected into a temporary folder, and exits 0 only when no suite reported a failure.
 */
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

int runDbfTableTest(int argc, char **argv);
int runBankTextFilesTest(int argc, char **argv);
int runTransferRunTest(int argc, char **argv);
int runStructureWindowsTest(int argc, char **argv);
int runDiskBankTest(int argc, char **argv);
int runFormatWindowsTest(int argc, char **argv);
int runAdminTransferTest(int argc, char **argv);
int runWrongFilesTest(int argc, char **argv);
int runTemplateFilesTest(int argc, char **argv);
int runDeliveryTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // the remembered destination folders go to a settings file of this run, not the user's
    QTemporaryDir settings;
    // Must come before any suite makes a QSettings object, since only objects made after setPath
    // use the new path; the QTemporaryDir removes the folder when main returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The sum of what every suite returns; for example, suites returning 0, 2 and 1 give 3, which
    // exits 1.
    int failures = 0;
    failures += runDbfTableTest(argc, argv);
    failures += runBankTextFilesTest(argc, argv);
    failures += runTransferRunTest(argc, argv);
    failures += runStructureWindowsTest(argc, argv);
    failures += runDiskBankTest(argc, argv);
    failures += runFormatWindowsTest(argc, argv);
    failures += runAdminTransferTest(argc, argv);
    failures += runWrongFilesTest(argc, argv);
    failures += runTemplateFilesTest(argc, argv);
    failures += runDeliveryTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
