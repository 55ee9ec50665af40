/*
 * Runs the monthly admin tests under a QApplication; any failure exits 1.
 */
#include <QApplication>
#include <QtTest>

int runMonthlyAdminTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return runMonthlyAdminTest(argc, argv) == 0 ? 0 : 1;
}
