/*
 * Runs the monthly window tests under a QApplication; any failure exits 1.
 */
#include <QApplication>
#include <QtTest>

int runMonthlyWindowsTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return runMonthlyWindowsTest(argc, argv) == 0 ? 0 : 1;
}
