/*
 * Runs each personnel test suite in turn with the program's arguments and exits 0 only if none
 * failed. A single QApplication serves all suites. QSettings is pointed at a temporary folder, so
 * settings written during the run stay in that folder and are removed when main returns.
 */
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

int runRefListRowTest(int argc, char **argv);
int runSearchFilterTest(int argc, char **argv);
int runEmployeeRegisterTest(int argc, char **argv);
int runEmployeeWindowsTest(int argc, char **argv);
int runDepartmentTest(int argc, char **argv);
int runNameOrderTest(int argc, char **argv);
int runEmployeeKeysTest(int argc, char **argv);
int runDecreeTest(int argc, char **argv);

int main(int argc, char **argv)
{
    // The suites open windows and dialogs, so a QApplication must exist before any of them runs.
    QApplication app(argc, argv);
    // the remembered picture folder goes to a settings file of this run, not the user's
    QTemporaryDir settings;
    // This is set before any suite runs, so every QSettings created later writes under the
    // temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Each run function's return value is added here, and a non-zero total fails the run.
    int failures = 0;
    failures += runRefListRowTest(argc, argv);
    failures += runSearchFilterTest(argc, argv);
    failures += runEmployeeRegisterTest(argc, argv);
    failures += runEmployeeWindowsTest(argc, argv);
    failures += runDepartmentTest(argc, argv);
    failures += runNameOrderTest(argc, argv);
    failures += runEmployeeKeysTest(argc, argv);
    failures += runDecreeTest(argc, argv);
    // Exactly 256 failures would otherwise come out as 0, a pass; any failure therefore gives 1.
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
