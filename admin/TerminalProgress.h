#pragma once

#include <QtGlobal>

// A progress bar on the terminal, drawn only when standard output is one.
class TerminalProgress
{
public:
    TerminalProgress();
    ~TerminalProgress();

    void show(qint64 done, qint64 total);

private:
    bool m_terminal;
    int m_shown = -1;
};
