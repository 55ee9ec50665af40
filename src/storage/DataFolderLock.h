#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One program at a time on a data folder. A lock left by a program that died is taken over.
class DataFolderLock
{
public:
    explicit DataFolderLock(const QString &lockFilePath);
    // Throws StartupError with the clerk's text when another program holds the folder
    // or the folder cannot be written.
    void acquire();
    bool isHeld() const;

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
};
