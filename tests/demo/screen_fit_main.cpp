#include "GalleryScreen.h"

#include "shell/ui/ApplicationLook.h"

#include <QApplication>
#include <QTemporaryDir>

int runScreenFitTest(int argc, char **argv);

int main(int argc, char **argv)
{
    // the offscreen screen is a clerk's 1366×768 one, and the windows look as in the program
    QTemporaryDir screenDir;
    GalleryScreen::configure(screenDir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);
    return runScreenFitTest(argc, argv) == 0 ? 0 : 1;
}
