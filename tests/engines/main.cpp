#include "support/TestRegistry.h"

#include <QCoreApplication>

int holdServer();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // a child of PgServerTest: starts the server and waits to be killed
    if (argc == 2 && qstrcmp(argv[1], "--hold-server") == 0)
        return holdServer();
    return runRegisteredTests(argc, argv);
}
