#include "app/AppContext.h"
#include "common/ProgramVersion.h"
#include "common/StartupMarks.h"
#include "shell/Session.h"
#include "app/WorkingState.h"
#include "reports/ReportPdf.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/GuardedApplication.h"
#include "shell/ui/WidgetMessages.h"
#include "shell/ui/ProgramWindow.h"
#include "storage/DataPaths.h"

#include <QTimer>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

int runProgram(WorkingState &state, WidgetMessages &messages)
{
    Session session(state, DataPaths::defaultRoot());
    if (!session.run()) {
        messages.showMessage(session.errorText());
        return 1;
    }

    AppContext context{state, session.dataLink(), messages, session.evaluator()};
    int result = 0;
    {
        ProgramWindow program(context, messages);
        // what start-up moved aside is told once the main window is there to carry the message
        QTimer::singleShot(0, &program.window(), [&messages, notes = session.notes()] {
            for (const QString &note : notes)
                messages.showMessage(note);
        });
        result = QApplication::exec();
    }
    session.shutDown();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    StartupMarks::mark("main");
    // answered before any window or data folder is touched, so scripts can ask it anywhere
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("dolvira %s\n", ProgramVersion::Text);
        return 0;
    }
    ReportPdf::keepFreedMemory();   // long printouts are written a third faster
    GuardedApplication app(argc, argv);
    StartupMarks::mark("application");
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    QApplication::setOrganizationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);
    StartupMarks::mark("look");

    WorkingState state;
    WidgetMessages messages;
    app.setFaultHandler([&messages](const QString &cause) {
        messages.showMessage(GuardedApplication::faultText(cause));
        // every open window's loop ends; the run then closes as usual
        QCoreApplication::exit(GuardedApplication::FaultExitCode);
    });
    try {
        return runProgram(state, messages);
    } catch (const std::exception &error) {
        messages.setParent(nullptr);
        messages.showMessage(GuardedApplication::faultText(QString::fromUtf8(error.what())));
    } catch (...) {
        messages.setParent(nullptr);
        messages.showMessage(GuardedApplication::faultText({}));
    }
    return GuardedApplication::FaultExitCode;
}
