#pragma once

#include <QString>

// How logic speaks to the clerk. The program shows windows; tests record.
class Messages
{
public:
    virtual ~Messages() = default;
    // Stays until the clerk closes it.
    virtual void showMessage(const QString &text) = 0;
    // Closes itself after three seconds.
    virtual void showTimedMessage(const QString &text) = 0;
    // Escape answers yes.
    virtual bool askYesNo(const QString &text) = 0;
    // A question whose yes destroys data: Escape answers no, and no is where the focus starts.
    virtual bool askDestructive(const QString &text) = 0;
};
