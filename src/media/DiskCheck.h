#pragma once

#include "media/DiskRequests.h"

#include <QString>

class Messages;

// What the disk prompts check when the clerk confirms: the removable medium (a folder) can
// be read, and is empty for writing or carries the expected disk number for reading. The
// folders a system keeps on any medium (recycle bin, lost+found) do not count. A refusal is
// told as a timed message and the prompt stays.
class DiskCheck
{
public:
    DiskCheck(Messages &messages, const QString &folder);

    // A medium that holds only own's earlier slice is taken once the clerk says it was copied off.
    bool acceptEmpty(const OwnSlice &own = {});
    bool acceptNumbered(int expected);

    // " ديسك شماره  k را در فلاپي درايو قرار دهيد "
    static QString requestText(int number);
    // The medium in the drive is not the one asked for.
    static QString wrongNumberText();

private:
    bool readable();

    Messages &m_messages;
    QString m_folder;
};
