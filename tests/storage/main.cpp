#include "support/TestRegistry.h"

#include <QCoreApplication>

int takeLockAsChild(const char *lockFile, const char *atMs);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // a child of the lock race in InstallTest
    if (argc == 4 && qstrcmp(argv[1], "--take-lock") == 0)
        return takeLockAsChild(argv[2], argv[3]);
    return runRegisteredTests(argc, argv);
}
