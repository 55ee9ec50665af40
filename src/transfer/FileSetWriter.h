#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// Writes files that belong together (the insurance tables DSKWOR00 and DSKKAR00 are read as a
// pair) into one folder as a set: each is staged beside its place, then all are renamed in;
// when one cannot be, the ones already in are taken out again and the earlier files put back,
// so the folder holds the whole new set or the old one, never a mix. A single file is a set of
// one. New files get the mode the umask gives, as any program's saved files do.
class FileSetWriter
{
public:
    struct File
    {
        QString name;
        QByteArray bytes;
    };
    // rename(2) by default; a test passes one that fails to show the folder is kept.
    using Rename = std::function<bool(const QString &from, const QString &to)>;

    explicit FileSetWriter(Rename rename = {});

    // False, the reason in *error and the folder as it was, when the set could not be written.
    // done is called after each file staged and once when all are in.
    bool write(const QString &folder, const std::vector<File> &files, QString *error, const std::function<void()> &done = {}) const;

    // The hidden names beside a file while its set is written.
    static QString stagedName(const QString &name);
    static QString previousName(const QString &name);

private:
    Rename m_rename;
};
