// Start-up of the real program, from the spawn of its process to its main window's first frame,
// on a data folder with 100 month lists; beside the first start (installation) and the floor of
// any Qt program of ours: a process that applies the same look and shows one window with a
// Persian line. The program writes its marks (common/StartupMarks) counted from the instant
// the bench took just before the spawn, and ends itself once the window is shown.
//
//   startup_bench [FOLDER]   FOLDER is made with 100 lists when it holds no data folder, and
//                            kept, so later runs skip the making; a temporary one otherwise.
//   STARTUP_RUNS=N           starts measured of each kind (11).
//   STARTUP_PROGRAM=PATH     another build of the program to start (this build's by default).
#include "app/Messages.h"
#include "app/WorkingState.h"
#include "common/StartupMarks.h"
#include "demo/DemoDataFolder.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListCreation.h"
#include "payroll/NewListDate.h"
#include "shell/Session.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/ShownMark.h"
#include "storage/DataPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#ifndef DOLVIRA_PROGRAM
#error "the build names the program to start"
#endif

namespace {

constexpr int Lists = 100;
constexpr double TargetMs = 50;

class QuietMessages : public Messages
{
public:
    void showMessage(const QString &text) override { last = text; }
    void showTimedMessage(const QString &text) override { last = text; }
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }
    QString last;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The demo organisation, then lists month after month until History holds `lists` of them.
bool makeFolder(const QString &root, int lists)
{
    WorkingState state;
    QuietMessages messages;
    Session session(state, root);
    if (!session.run()) {
        std::fprintf(stderr, "start failed: %s\n", qPrintable(session.errorText()));
        return false;
    }
    AppContext context = session.context(messages);
    if (!DemoDataFolder(context).fill()) {
        std::fprintf(stderr, "the demo folder could not be filled: %s\n", qPrintable(messages.last));
        return false;
    }
    Database &base = session.dataLink().base();
    for (int made = int(HistoryStore::entries(base).size()); made < lists; ++made) {
        const NewListDate date(HistoryStore::last(base), state.TodayYear, state.TodayMonth);
        if (!MonthListCreation(context).create(int(date.proposedYearValue()), date.proposedMonthValue(), 30)) {
            std::fprintf(stderr, "list %d could not be made: %s\n", made + 1, qPrintable(messages.last));
            return false;
        }
    }
    session.shutDown();
    return true;
}

struct Mark
{
    QString name;
    double wall = 0;       // ms since the spawn
    double processor = 0;  // the process's processor ms so far
};
using Marks = std::vector<Mark>;

// One start of `program` with `arguments`; its marks in milliseconds from just before the spawn.
Marks startOnce(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DOLVIRA_HOME"), home);
    environment.insert(QStringLiteral("DOLVIRA_STARTUP_EXIT"), QStringLiteral("1"));
    const auto origin = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    environment.insert(QStringLiteral("DOLVIRA_STARTUP_MARKS"), QString::number(qint64(origin.count())));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end well (code %d):\n%s\n", qPrintable(program), process.exitCode(),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    Marks marks;
    for (const QByteArray &line : process.readAllStandardError().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 4 && parts[0] == "startup-mark")
            marks.push_back({QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + parts[2].size() + 3)),
                             parts[1].toDouble(), parts[2].toDouble()});
    }
    if (marks.empty() || marks.back().name != QLatin1String("shown")) {
        std::fprintf(stderr, "%s gave no shown mark\n", qPrintable(program));
        std::exit(1);
    }
    return marks;
}

struct Series
{
    std::vector<Marks> runs;
    double shown(double Mark::*field = &Mark::wall) const
    {
        std::vector<double> values;
        for (const Marks &marks : runs)
            values.push_back(marks.back().*field);
        return median(values);
    }
    // Each mark with the medians of its instant and of the time since the mark before it, on
    // the clock and in processor time.
    void print(const char *title) const
    {
        std::printf("%s, median of %zu:\n", title, runs.size());
        std::printf("  %-22s %9s %8s %9s %8s\n", "mark", "clock ms", "+", "cpu ms", "+");
        const Marks &first = runs.front();
        for (size_t i = 0; i < first.size(); ++i) {
            std::vector<double> at, step, cpu, cpuStep;
            for (const Marks &marks : runs) {
                if (marks.size() != first.size())
                    continue;
                at.push_back(marks[i].wall);
                step.push_back(marks[i].wall - (i ? marks[i - 1].wall : 0.0));
                cpu.push_back(marks[i].processor);
                cpuStep.push_back(marks[i].processor - (i ? marks[i - 1].processor : 0.0));
            }
            std::printf("  %-22s %9.1f %8.1f %9.1f %8.1f\n", qPrintable(first[i].name), median(at), median(step), median(cpu),
                        median(cpuStep));
        }
    }
};

// The floor: a process of ours that applies the look and shows one window with one Persian line.
int bareWindow(int argc, char **argv)
{
    StartupMarks::mark("main");
    QApplication app(argc, argv);
    StartupMarks::mark("application");
    ApplicationLook::apply(app);
    StartupMarks::mark("look");
    QMainWindow window;
    window.setFixedSize(960, 600);
    window.setCentralWidget(new QLabel(QStringLiteral("سيستم حقوق و دستمزد دلويرا"), &window));
    ShownMark::watch(window);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--bare-window")
        return bareWindow(argc, argv);
    // without a screen the program and the floor start on the offscreen platform
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = qEnvironmentVariableIntValue("STARTUP_RUNS") > 0 ? qEnvironmentVariableIntValue("STARTUP_RUNS") : 11;
    // another build of the program may be measured on the same folder, to compare
    const QString program = qEnvironmentVariableIsEmpty("STARTUP_PROGRAM") ? QStringLiteral(DOLVIRA_PROGRAM)
                                                                          : qEnvironmentVariable("STARTUP_PROGRAM");

    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : temporary.path();
    if (!QFileInfo(DataPaths(folder).baseDatabase()).isFile()) {
        QElapsedTimer making;
        making.start();
        if (!makeFolder(folder, Lists))
            return 1;
        std::printf("data folder with %d month lists made in %.1f s: %s\n", Lists, making.nsecsElapsed() / 1e9, qPrintable(folder));
    }
    {
        WorkingState state;
        Session session(state, folder, Session::Install::Never);
        if (!session.run()) {
            std::fprintf(stderr, "start failed: %s\n", qPrintable(session.errorText()));
            return 1;
        }
        std::printf("month lists in the folder: %zu\n", HistoryStore::entries(session.dataLink().base()).size());
    }
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    Series later, first, floor;
    startOnce(program, {}, folder); // the program's files and the folder's pages in the cache
    for (int i = 0; i < runs; ++i) {
        later.runs.push_back(startOnce(program, {}, folder));
        floor.runs.push_back(startOnce(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, folder));
        QTemporaryDir empty;
        first.runs.push_back(startOnce(program, {}, empty.path() + QStringLiteral("/home")));
    }
    later.print("start on the folder of 100 lists, process spawn to the main window shown");
    floor.print("floor: the look and one window of one line");
    first.print("first start (installs the data folder)");

    const double shown = later.shown();
    std::printf("start to shown main window: %.1f ms (floor %.1f ms, first start %.1f ms)\n", shown, floor.shown(), first.shown());
    std::printf("processor time to shown:    %.1f ms (floor %.1f ms, first start %.1f ms)\n", later.shown(&Mark::processor),
                floor.shown(&Mark::processor), first.shown(&Mark::processor));
    std::printf("ratio: %.3f\n", shown / TargetMs);
    std::printf("seconds: %.4f\n", shown / 1000);
    return 0;
}
