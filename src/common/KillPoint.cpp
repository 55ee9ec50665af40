/*
 * Ends the process with SIGKILL at the named point when the test variable, read once on the first
 * call, equals the name.
 */
#include "common/KillPoint.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <unistd.h>

namespace KillPoint {

void reach(const char *name)
{
    static const QByteArray wanted = qgetenv("DOLVIRA_TEST_KILL_AT");
    if (!wanted.isEmpty() && wanted == name)
        ::kill(::getpid(), SIGKILL);
}

} // namespace KillPoint
