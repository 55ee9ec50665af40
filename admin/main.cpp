#include "AdminCommands.h"
#include "reports/ReportPdf.h"

#include <QGuiApplication>
#include <memory>

int main(int argc, char *argv[])
{
    // Reports are laid out and drawn into files, and the demo office draws its letterhead,
    // which needs fonts but never a screen: those commands run on the offscreen platform, so a
    // server without a display will do.
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[argc > 3 && QByteArray(argv[1]) == "--data" ? 3 : 1]) : QString();
    std::unique_ptr<QCoreApplication> app;
    if (command == QStringLiteral("report") || command == QStringLiteral("payslips") || command == QStringLiteral("demo")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        ReportPdf::keepFreedMemory();   // long files are written a third faster
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // the same names as the program, so both find the same data folder
    QCoreApplication::setApplicationName(QStringLiteral("Dolvira"));
    QCoreApplication::setOrganizationName(QStringLiteral("Dolvira"));
    return AdminCommands::runCommandLine(QCoreApplication::arguments().mid(1));
}
