/*
 * Runs the report test classes one after another inside a single QApplication with the program's
 * look applied. It adds up the failures each runner returns and exits with 1 if any test failed,
 * or 0 if none did.
 */
#include "shell/ui/ApplicationLook.h"

#include <QApplication>
#include <QtTest>

int runReportEngineTest(int argc, char **argv);
int runReportCsvTest(int argc, char **argv);
int runReportDefinitionTest(int argc, char **argv);
int runListLayoutTest(int argc, char **argv);
int runListPrintReportTest(int argc, char **argv);
int runReportPreviewTest(int argc, char **argv);
int runPrintChoiceTest(int argc, char **argv);
int runPrintWindowTest(int argc, char **argv);
int runPrintActionsTest(int argc, char **argv);
int runAdminReportTest(int argc, char **argv);
int runPrintedFiguresTest(int argc, char **argv);

int main(int argc, char **argv)
{
    // One QApplication serves every runner, and each runner receives the same argc and argv.
    QApplication app(argc, argv);
    ApplicationLook::apply(app);
    int failures = 0;
    failures += runReportEngineTest(argc, argv);
    failures += runReportCsvTest(argc, argv);
    failures += runReportDefinitionTest(argc, argv);
    failures += runListLayoutTest(argc, argv);
    failures += runListPrintReportTest(argc, argv);
    failures += runReportPreviewTest(argc, argv);
    failures += runPrintChoiceTest(argc, argv);
    failures += runPrintWindowTest(argc, argv);
    failures += runPrintActionsTest(argc, argv);
    failures += runAdminReportTest(argc, argv);
    failures += runPrintedFiguresTest(argc, argv);
    // The summed count is reduced to a plain exit status: 0 when the total is zero, 1 for any
    // other total.
    return failures == 0 ? 0 : 1;
}
