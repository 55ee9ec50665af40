/*
 * Runs the code-family refusal, staff group and job test classes in turn under one QApplication,
 * and exits 1 if any of them reports a failure.
 */
#include <QApplication>
#include <QtTest>

int runCodeFamilyRefusalsTest(int argc, char **argv);
int runStaffGroupsTest(int argc, char **argv);
int runJobsTest(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runCodeFamilyRefusalsTest(argc, argv);
    failures += runStaffGroupsTest(argc, argv);
    failures += runJobsTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
