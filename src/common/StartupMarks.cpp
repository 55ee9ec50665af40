/*
 * Writes timed start-up marks to stderr when the environment asks for them. The environment is
 * read once, on the first call to any of the three functions, and kept for the run.
 */
#include "common/StartupMarks.h"

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace StartupMarks {

namespace {

// Steady-clock nanoseconds, the same clock the variable's origin is taken on.
int64_t now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Setting
{
    bool on = false;
    int64_t origin = 0;
};

const Setting &setting()
{
    static const Setting read = [] {
        Setting s;
        const QByteArray value = qgetenv("DOLVIRA_STARTUP_MARKS");
        s.on = !value.isEmpty();
        bool number = false;
        const qint64 origin = value.toLongLong(&number);
        // Only a number above 1 is taken as the origin; "1", "yes" or any other text starts the
        // count at this first read.
        s.origin = number && origin > 1 ? origin : now();
        return s;
    }();
    return read;
}

// The processor time of the whole process so far: the machine's load does not lengthen it.
double processorMs()
{
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

} // namespace

void mark(const char *name)
{
    const Setting &s = setting();
    if (s.on)
        std::fprintf(stderr, "startup-mark %.3f %.3f %s\n", double(now() - s.origin) / 1e6, processorMs(), name);
}

bool enabled()
{
    return setting().on;
}

bool exitWhenShown()
{
    static const bool exit = setting().on && qEnvironmentVariableIsSet("DOLVIRA_STARTUP_EXIT");
    return exit;
}

} // namespace StartupMarks
