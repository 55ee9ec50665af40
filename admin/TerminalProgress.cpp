/*
 * Draws a 40-character bar in place with a carriage return, and only when standard output is a
 * terminal. show skips the redraw while the whole percent is unchanged, and the destructor ends
 * the line only if a bar was drawn.
 */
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

Progress TerminalProgress::callback()
{
    return [this](int64_t done, int64_t total) { show(done, total); };
}

void TerminalProgress::show(int64_t done, int64_t total)
{
    if (!m_terminal || total <= 0)
        return;
    // The percent is clamped to 0 through 100: 250 done of 1000 gives 25, drawn as 10 '#' of the
    // 40, and a done beyond the total shows 100.
    const int percent = int(qBound(int64_t(0), done * 100 / total, int64_t(100)));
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
