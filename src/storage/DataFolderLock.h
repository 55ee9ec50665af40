#pragma once

#include <QString>

// One program at a time on a data folder. The lock is an flock on the lock file, held for the
// whole run on one descriptor: the system gives it to exactly one process and takes it back
// when that process ends, however it ends, so there is no stale lock to judge or remove. What
// the file holds (process, program, computer, start) only tells a refused program who holds it.
class DataFolderLock
{
public:
    explicit DataFolderLock(const QString &lockFilePath);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    // Throws StartupError with the clerk's text when another program holds the folder
    // or the folder cannot be written.
    void acquire();
    bool isHeld() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};
