/*
 * Holds a single process-wide hook that tests install; check asks it whether a write step should
 * fail.
 */
#include "storage/FaultPoints.h"

#include <atomic>

namespace FaultPoints {

namespace {
std::atomic<Hook> installed{nullptr};
} // namespace

void setHook(Hook hook)
{
    installed.store(hook);
}

int check(Step step, const QString &path)
{
    const Hook hook = installed.load(std::memory_order_relaxed);
    // With no hook installed, every step runs.
    return hook ? hook(step, path) : 0;
}

} // namespace FaultPoints
