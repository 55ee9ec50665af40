#pragma once

#include "common/Progress.h"

#include <QtGlobal>

// A progress bar on the terminal, drawn only when standard output is one.
class TerminalProgress
{
public:
    TerminalProgress();
    ~TerminalProgress();

    void show(int64_t done, int64_t total);
    // A callback for a long run that draws this bar; it must not outlive this.
    Progress callback();

private:
    bool m_terminal;
    int m_shown = -1;
};
