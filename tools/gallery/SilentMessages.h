#pragma once

#include "app/Messages.h"

#include <QTextStream>

// Messages written to the console, never shown, so no message window blocks the gallery.
// Questions are answered no: nothing is deleted or overwritten.
class SilentMessages : public Messages
{
public:
    void showMessage(const QString &text) override { print(text); }
    void showTimedMessage(const QString &text) override { print(text); }
    bool askYesNo(const QString &text) override
    {
        print(text);
        return false;
    }
    bool askDestructive(const QString &text) override { return askYesNo(text); }

private:
    static void print(const QString &text) { QTextStream(stderr) << "message: " << text << '\n'; }
};
