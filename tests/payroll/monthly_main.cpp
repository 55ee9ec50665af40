/*
 * Runs four monthly suites in turn under a QCoreApplication, without widgets. It sums their
 * failure counts and exits 1 if any failed.
 */
#include <QCoreApplication>
#include <QtTest>

int runNewListDateTest(int argc, char **argv);
int runEmployeeCalculationTest(int argc, char **argv);
int runLoanSettlementTest(int argc, char **argv);
int runMonthListCycleTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    // Each suite runs even after an earlier one has failed.
    failures += runNewListDateTest(argc, argv);
    failures += runEmployeeCalculationTest(argc, argv);
    failures += runLoanSettlementTest(argc, argv);
    failures += runMonthListCycleTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
