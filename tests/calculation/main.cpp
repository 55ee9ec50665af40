/*
 * Runs the column calculator test inside a QApplication and returns its failure count as the exit
 * status.
 */
#include <QApplication>
#include <QtTest>

int runColumnCalculatorTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runColumnCalculatorTest(argc, argv);
    return failures;
}
