/*
 * Runs the column-titles, variables and lookup-tables test classes in turn under one QApplication
 * and exits with 1 when any of them reports a failure.
 */
#include <QApplication>
#include <QtTest>

int runColumnTitlesTest(int argc, char **argv);
int runVariablesTest(int argc, char **argv);
int runLookupTablesTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runColumnTitlesTest(argc, argv);
    failures += runVariablesTest(argc, argv);
    failures += runLookupTablesTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
