#pragma once

// Where the time of a start goes. With DOLVIRA_STARTUP_MARKS set, each named instant of the
// start is written to stderr as "startup-mark <milliseconds> <processor milliseconds> <name>";
// the milliseconds count from the steady-clock instant the variable holds in nanoseconds (the
// start-up benchmark's spawn of the process), or from the first mark when it holds anything
// else; the processor milliseconds are the process's own so far, which load does not stretch. With
// DOLVIRA_STARTUP_EXIT set as well, the program ends by its usual path once its main window
// is shown. Without the variables nothing is written and nothing changes.
namespace StartupMarks {

void mark(const char *name);
bool enabled();
bool exitWhenShown();

} // namespace StartupMarks
