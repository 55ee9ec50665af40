// Start-up to a shown main window, on a warm machine: first start (installation) and later
// starts, median of repeated runs, beside the time to merely open the base database file.
#include "app/AppContext.h"
#include "shell/MainMenuController.h"
#include "shell/Session.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/WidgetMessages.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One start as main() does it; returns milliseconds until the main window is exposed.
double startOnce(const QString &root)
{
    QElapsedTimer clock;
    clock.start();
    WorkingState state;
    WidgetMessages messages;
    Session startup(state, root);
    if (!startup.run()) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(startup.errorText()));
        std::exit(1);
    }
    AppContext context{state, startup.dataLink(), messages};
    MainMenuController controller(context);
    Dolvira window(context, controller);
    WindowCatalog::registerAll(controller, context, &window);
    window.refreshCommands();
    window.show();
    while (!window.isVisible() || !window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    window.close();
    startup.shutDown();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationLook::apply(app);
    const int runs = 15;

    std::vector<double> firstStarts, laterStarts, rawOpens;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        firstStarts.push_back(startOnce(dir.path()));
        laterStarts.push_back(startOnce(dir.path()));
        QElapsedTimer clock;
        clock.start();
        Database raw(dir.path() + QStringLiteral("/DATA/BASE.MDB"));
        Statement q = raw.prepare(QStringLiteral("SELECT COUNT(*) FROM RefTitles"));
        q.step();
        rawOpens.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double later = median(laterStarts);
    std::printf("first start (installs the data folder), median of %d: %.1f ms\n", runs, median(firstStarts));
    std::printf("later start to shown main window,        median of %d: %.1f ms\n", runs, later);
    std::printf("raw open of BASE.MDB and one query,      median of %d: %.2f ms\n", runs, median(rawOpens));
    std::printf("ratio later start / 500 ms budget: %.3f\n", later / 500.0);
    return 0;
}
