#include "TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

TerminalProgress::TerminalProgress()
    : m_terminal(::isatty(STDOUT_FILENO) == 1)
{
}

TerminalProgress::~TerminalProgress()
{
    if (m_terminal && m_shown >= 0) {
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

void TerminalProgress::show(qint64 done, qint64 total)
{
    if (!m_terminal || total <= 0)
        return;
    const int percent = int(qBound(qint64(0), done * 100 / total, qint64(100)));
    if (percent == m_shown)
        return;
    m_shown = percent;
    constexpr int Width = 40;
    char bar[Width + 1];
    for (int i = 0; i < Width; ++i)
        bar[i] = i < percent * Width / 100 ? '#' : '.';
    bar[Width] = '\0';
    std::fprintf(stdout, "\r[%s] %3d%%", bar, percent);
    std::fflush(stdout);
}
