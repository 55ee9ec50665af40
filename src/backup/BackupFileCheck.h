#pragma once

#include "backup/BackupItem.h"

#include <QString>
#include <optional>

// Whether a file is a sound database of the program and of which kind: it opens, passes
// SQLite's integrity check, and holds the tables of the base database or of a month file.
namespace BackupFileCheck {

struct Verdict
{
    std::optional<BackupItem::Kind> kind;   // set only for a sound file of ours
    QString problem;                        // the clerk's text of the cause; empty when sound
};

Verdict examine(const QString &path);
// Empty when path is a sound file of the given kind; else the cause for the clerk.
QString problemFor(const QString &path, BackupItem::Kind kind);

} // namespace BackupFileCheck
