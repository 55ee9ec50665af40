#pragma once

#include <QString>

// How a job that writes or reads removable media asks the clerk for the next one. The
// program opens the prompt windows; tests change the medium in the drive folder instead.
class DiskRequests
{
public:
    virtual ~DiskRequests() = default;
    // An empty medium, for writing; false when the clerk cancels.
    virtual bool emptyDisk(const QString &request) = 0;
    // The medium of a backup set numbered number; false when the clerk cancels.
    virtual bool numberedDisk(const QString &request, int number) = 0;
};
