#include <QApplication>
#include <QtTest>

int runHardDiskBackupTest(int argc, char **argv);
int runMediumSetTest(int argc, char **argv);
int runBackupWindowTest(int argc, char **argv);
int runAdminProgramTest(int argc, char **argv);
int runAdminCycleKillTest(int argc, char **argv);
int runFolderBackupTest(int argc, char **argv);
int runFolderAdminTest(int argc, char **argv);
void allowLongKillRuns();

int main(int argc, char **argv)
{
    allowLongKillRuns();   // before any test: a long kill run needs a longer time limit
    QApplication app(argc, argv);
    int failures = 0;
    failures += runHardDiskBackupTest(argc, argv);
    failures += runMediumSetTest(argc, argv);
    failures += runBackupWindowTest(argc, argv);
    failures += runAdminProgramTest(argc, argv);
    failures += runAdminCycleKillTest(argc, argv);
    failures += runFolderBackupTest(argc, argv);
    failures += runFolderAdminTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
