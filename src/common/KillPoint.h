#pragma once

// For the kill tests: a named instant inside an operation where the process ends at once,
// as if killed, when DOLVIRA_TEST_KILL_AT names it. Without the variable it does nothing.
namespace KillPoint {

void reach(const char *name);

} // namespace KillPoint
