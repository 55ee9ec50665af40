#pragma once

#include "app/Messages.h"

#include <QStringList>

// The clerk's messages of a command run from the terminal: kept until the command ends, then
// printed to standard output when it succeeded and to standard error when it did not. The
// administrator's command is the answer, so every question is answered yes.
class TerminalMessages : public Messages
{
public:
    void showMessage(const QString &text) override { m_lines << text; }
    void showTimedMessage(const QString &text) override { m_lines << text; }
    bool askYesNo(const QString &) override { return true; }
    bool askDestructive(const QString &) override { return true; }

    // Prints what was said; returns the exit code for the command's outcome.
    int finish(bool succeeded);

private:
    QStringList m_lines;
};
