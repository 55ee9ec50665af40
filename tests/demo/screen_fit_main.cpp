#include "GalleryScreen.h"

#include "shell/ui/ApplicationLook.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    // the offscreen screen is a clerk's 1366×768 one, and the windows look as in the program
    QTemporaryDir screenDir;
    GalleryScreen::configure(screenDir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);
    return runRegisteredTests(argc, argv);
}
