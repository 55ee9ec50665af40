/*
 * Prints the held messages to standard output or standard error according to the outcome, empties
 * them, and turns the outcome into the command's exit code.
 */
#include "TerminalMessages.h"

#include "AdminCommands.h"

#include <cstdio>

int TerminalMessages::finish(bool succeeded)
{
    FILE *stream = succeeded ? stdout : stderr;
    for (const QString &line : std::as_const(m_lines))
        std::fprintf(stream, "%s\n", line.toUtf8().constData());
    std::fflush(stream);
    m_lines.clear();
    return succeeded ? AdminCommands::Ok : AdminCommands::Failed;
}
