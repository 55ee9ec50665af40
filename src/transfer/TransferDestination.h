#pragma once

#include <QString>

// Where a run's files go: a folder on the hard disk, or the removable medium (the folder the
// clerk chose as the diskette drive), which holds at most MediumCapacity bytes of a file.
struct TransferDestination
{
    static constexpr qint64 MediumCapacity = 1'300'000;

    QString folder;
    bool removableMedium = false;
};
