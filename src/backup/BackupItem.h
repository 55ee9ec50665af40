#pragma once

#include <QString>

class DataPaths;

// What is backed up or restored: the base database or one monthly list file, with where it
// lives, where its hard-disk copy lies and what its slices are called on removable media.
struct BackupItem
{
    enum class Kind { Base, Month };

    Kind kind = Kind::Base;
    int year = 0;
    int month = 0;

    static BackupItem base() { return {}; }
    static BackupItem monthList(int year, int month) { return {Kind::Month, year, month}; }

    QString livePath(const DataPaths &paths) const;
    QString hardDiskCopy(const DataPaths &paths) const;
    QString mediumName() const;     // BASE.BAK or 1401_2.MDB
};
