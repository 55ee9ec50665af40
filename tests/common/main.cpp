/*
 * Runs every common test class in one process, under a single QCoreApplication, and turns the
 * summed failures into the exit status.
 */
#include <QCoreApplication>
#include <QtTest>

int runCalendarTest(int argc, char **argv);
int runNumbersTest(int argc, char **argv);
int runAmountTest(int argc, char **argv);
int runDosTextTest(int argc, char **argv);
int runPersianOrderTest(int argc, char **argv);
int runSolarHijriCalendarTest(int argc, char **argv);
int runTypedNumberTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Each run function's result is added in turn, so a failing class does not keep the later ones
    // from running.
    int failures = 0;
    failures += runCalendarTest(argc, argv);
    failures += runNumbersTest(argc, argv);
    failures += runAmountTest(argc, argv);
    failures += runDosTextTest(argc, argv);
    failures += runPersianOrderTest(argc, argv);
    failures += runSolarHijriCalendarTest(argc, argv);
    failures += runTypedNumberTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
