#include <QApplication>
#include <QtTest>

int runSelectPicTest(int argc, char **argv);
int runEmployeePicksTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runSelectPicTest(argc, argv);
    failures += runEmployeePicksTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
