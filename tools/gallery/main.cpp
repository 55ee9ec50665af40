// dolvira_gallery OUT_DIR [DATA_FOLDER]: opens every registered window offscreen (on a 1366×768 screen) on the demo
// data (in a temporary data folder unless one is given; a new one gets the demo data) and writes one PNG per window;
// on new demo data also one page of every printed layout into OUT_DIR/pages.
#include "GalleryPages.h"
#include "GalleryScreen.h"
#include "GalleryWindows.h"
#include "OwnSettings.h"
#include "RecordedWindows.h"
#include "SilentMessages.h"
#include "WindowGallery.h"

#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "demo/DemoDataFolder.h"
#include "reports/ui/DecreePreview.h"
#include "shell/MainMenuController.h"
#include "shell/Session.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/DataLink.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A fixed day, so the pictures do not change with the calendar.
const QDate GalleryDay(2024, 6, 1);

int draw(const QString &outDir, const QString &dataRoot)
{
    QTextStream err(stderr);
    WorkingState state;
    SilentMessages messages;
    Session session(state, dataRoot);
    if (!session.run(GalleryDay)) {
        err << "cannot start the data folder: " << session.errorText() << '\n';
        return 1;
    }
    AppContext context{state, session.dataLink(), messages, session.evaluator()};
    // a data folder installed just now gets the demo data; one given with data keeps its own
    if (session.installedNow() && !DemoDataFolder(context).fill()) {
        err << "the demo data could not be written\n";
        session.shutDown();
        return 1;
    }

    MainMenuController controller(context);
    Dolvira mainWindow(context, controller);
    RecordedWindows recorded;
    WindowCatalog::registerAll(recorded, context, &mainWindow);
    // the windows drawn below with this context print decrees as the registered ones do
    context.printDecree = DecreePreview::hook(context);
    for (const auto &[name, opener] : recorded.windows)
        controller.registerWindow(name, opener);
    mainWindow.refreshCommands();
    mainWindow.show();

    WindowGallery gallery(outDir);
    gallery.drawShown(QStringLiteral("Dolvira"), &mainWindow);
    for (const auto &[name, opener] : GalleryWindows::all(recorded, context, &mainWindow))
        gallery.drawModal(name, opener);

    mainWindow.close();
    // one page of every printed layout, into OUT_DIR/pages; it adds definitions, so only on the demo data
    GalleryPages pages(context, outDir);
    if (session.installedNow())
        pages.drawAll();
    session.shutDown();
    QTextStream out(stdout);
    for (const QString &path : gallery.written() + pages.written())
        out << path << '\n';
    const QStringList failed = gallery.failed() + pages.failed();
    if (!failed.isEmpty()) {
        err << "not drawn: " << failed.join(QStringLiteral(", ")) << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // drawn on a clerk's screen size, where the windows must fit
    QTemporaryDir screenDir;
    GalleryScreen::configure(screenDir.path());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        QTextStream(stderr) << "usage: dolvira_gallery OUT_DIR [DATA_FOLDER]\n";
        return 64;
    }
    // the windows show what they remember of this run only, so every gallery is drawn alike
    const OwnSettings settings;
    if (!settings.isValid()) {
        QTextStream(stderr) << "cannot make a temporary settings folder\n";
        return 1;
    }
    if (args.size() == 3)
        return draw(args[1], args[2]);
    QTemporaryDir data;
    if (!data.isValid()) {
        QTextStream(stderr) << "cannot make a temporary data folder\n";
        return 1;
    }
    return draw(args[1], data.path());
}
