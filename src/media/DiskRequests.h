#pragma once

#include <QByteArray>
#include <QString>

// What a medium asked for writing may already hold and still be taken: the slice of an earlier
// disk of the same backup set, which the clerk has copied off, so that one stick can take every
// slice in turn. Empty for a job with nothing of its own on media.
struct OwnSlice
{
    QByteArray setId;
    int disk = 0;       // the disk about to be written; only earlier ones are its own
    QString name;       // the slice's file name on the medium
};

// How a job that writes or reads removable media asks the clerk for the next one. The
// program opens the prompt windows; tests change the medium in the drive folder instead.
class DiskRequests
{
public:
    virtual ~DiskRequests() = default;
    // An empty medium (or one holding only own's earlier slice), for writing; false when the
    // clerk cancels.
    virtual bool emptyDisk(const QString &request, const OwnSlice &own) = 0;
    // The medium of a backup set numbered number; false when the clerk cancels.
    virtual bool numberedDisk(const QString &request, int number) = 0;
};
