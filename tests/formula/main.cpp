/*
 * Runs the three formula test classes in one QCoreApplication and adds up their failure counts.
 */
#include <QCoreApplication>
#include <QtTest>

int runEvaluatorTest(int argc, char **argv);
int runCompiledFormulasTest(int argc, char **argv);
int runFormulaNamesTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    failures += runEvaluatorTest(argc, argv);
    failures += runCompiledFormulasTest(argc, argv);
    failures += runFormulaNamesTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
