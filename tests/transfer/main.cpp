#include <QCoreApplication>
#include <QtTest>

int runDosTextTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runDosTextTest(argc, argv);
}
