/*
 * Runs the payslip report and decree printout tests in one QApplication styled by ApplicationLook,
 * passing each the same arguments, and exits 1 if either reports a failure, otherwise 0.
 */
#include "shell/ui/ApplicationLook.h"

#include <QApplication>
#include <QtTest>

int runPayslipReportTest(int argc, char **argv);
int runDecreePrintoutTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationLook::apply(app);
    int failures = 0;
    failures += runPayslipReportTest(argc, argv);
    failures += runDecreePrintoutTest(argc, argv);
    return failures == 0 ? 0 : 1;
}
