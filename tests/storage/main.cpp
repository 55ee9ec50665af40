#include <QCoreApplication>
#include <QtTest>

int runSchemaTest(int argc, char **argv);
int runInstallTest(int argc, char **argv);
int runDatabaseTest(int argc, char **argv);
int runRefListRowWriterTest(int argc, char **argv);
int runSchemaVersionTest(int argc, char **argv);
int runAtomicFileTest(int argc, char **argv);

int takeLockAsChild(const char *lockFile, const char *atMs);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // a child of the lock race in InstallTest
    if (argc == 4 && qstrcmp(argv[1], "--take-lock") == 0)
        return takeLockAsChild(argv[2], argv[3]);
    int failures = 0;
    failures += runSchemaTest(argc, argv);
    failures += runInstallTest(argc, argv);
    failures += runDatabaseTest(argc, argv);
    failures += runRefListRowWriterTest(argc, argv);
    failures += runSchemaVersionTest(argc, argv);
    failures += runAtomicFileTest(argc, argv);
    return failures == 0 ? 0 : 1; // an exit status keeps only 8 bits
}
