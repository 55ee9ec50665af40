#include "AdminCommands.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // the same names as the program, so both find the same data folder
    QCoreApplication::setApplicationName(QStringLiteral("Dolvira"));
    QCoreApplication::setOrganizationName(QStringLiteral("Dolvira"));
    return AdminCommands::runCommandLine(QCoreApplication::arguments().mid(1));
}
