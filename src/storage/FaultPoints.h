#pragma once

#include <QString>

// The steps of a whole-file write that a test can make fail, to prove that a failure at any
// of them leaves the old file and tells the clerk. The program never sets a hook.
namespace FaultPoints {

enum class Step { Create, Write, Sync, Rename };

// Returns the errno value the step fails with, or 0 to let it run.
using Hook = int (*)(Step step, const QString &path);

void setHook(Hook hook);
// 0 when the step may run; otherwise the errno value to fail it with.
int check(Step step, const QString &path);

} // namespace FaultPoints
