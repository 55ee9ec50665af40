/*
 * Runs the four calculation test classes one after another under a single QApplication, each with
 * the same command line, and adds up their failure counts so the program exits with 0 only when
 * all four pass.
 */
#include <QApplication>
#include <QtTest>

int runColumnCalculatorTest(int argc, char **argv);
int runCalculatorTest(int argc, char **argv);
int runFormulaWindowTest(int argc, char **argv);
int runGroupColumnsWindowTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runColumnCalculatorTest(argc, argv);
    failures += runCalculatorTest(argc, argv);
    failures += runFormulaWindowTest(argc, argv);
    failures += runGroupColumnsWindowTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
