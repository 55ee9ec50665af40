// dolvira_walk OUT_DIR: a month's work on a fresh demo data folder, through the real main window
// and its commands, with a screenshot of the whole screen after each step (OUT_DIR/NN-step.png)
// and OUT_DIR/walk.txt. Meant for a real X server (tools/walk.sh runs it under Xvfb at 1366x768).
// OUT_DIR must be new or empty. Exits 1 when a step failed; the log says which.
#include "walk/MonthWalk.h"
#include "walk/ScreenLog.h"
#include "gallery/OwnSettings.h"
#include "gallery/SilentMessages.h"

#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "demo/DemoDataFolder.h"
#include "shell/Session.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/GuardedApplication.h"
#include "shell/ui/WidgetMessages.h"
#include "shell/ui/ProgramWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

int walk(const QString &outDir, const QString &dataRoot)
{
    QTextStream err(stderr);
    ScreenLog log(outDir);
    if (!log.isOpen()) {
        err << "walk failed: cannot write " << outDir << "/walk.txt\n";
        return 1;
    }
    // the program's own start-up, on a data folder of its own
    WorkingState state;
    WidgetMessages messages;
    Session startup(state, dataRoot);
    if (!startup.run()) {
        log.fail(QStringLiteral("the data folder could not be started"));
        return 1;
    }
    {
        // the demo organisation, written quietly as the gallery writes it
        SilentMessages quiet;
        AppContext filling{state, startup.dataLink(), quiet, startup.evaluator(), {}};
        if (!startup.installedNow() || !DemoDataFolder(filling).fill()) {
            log.fail(QStringLiteral("the demo data could not be written"));
            startup.shutDown();
            return 1;
        }
    }

    AppContext context{state, startup.dataLink(), messages, startup.evaluator(), {}};
    bool passed = false;
    {
        ProgramWindow program(context, messages);
        Dolvira &window = program.window();
        QTimer::singleShot(0, &window, [&] {
            if (!QTest::qWaitForWindowExposed(&window, 10000))
                log.fail(QStringLiteral("the main window was not shown"));
            else
                passed = MonthWalk(context, window, log).run();
            QApplication::exit(0);
        });
        QApplication::exec();
    }
    startup.shutDown();
    return passed && log.failures().isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    QApplication::setOrganizationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);
    app.setFaultHandler([](const QString &) {
        QTextStream(stderr) << "walk failed: a window let an exception escape\n";
        QCoreApplication::exit(GuardedApplication::FaultExitCode);
    });
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: dolvira_walk OUT_DIR\n";
        return 64;
    }
    // pictures and files of an earlier walk would mix with this one's; nothing there is overwritten
    const QDir out(args[1]);
    if (out.exists() && !out.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QTextStream(stderr) << "walk failed: " << args[1] << " is not empty; give a new or empty folder\n";
        return 64;
    }
    QTemporaryDir data;
    // the windows show what they remember of this walk only, so every walk starts alike
    const OwnSettings settings;
    if (!data.isValid() || !settings.isValid()) {
        QTextStream(stderr) << "walk failed: cannot make a temporary folder\n";
        return 1;
    }
    return walk(args[1], data.path());
}
