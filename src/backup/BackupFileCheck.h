#pragma once

#include "backup/BackupItem.h"

#include <QString>
#include <optional>

class SchemaVersion;

// Whether a file is a sound database of the program and of which kind: it opens, passes
// SQLite's integrity check, holds the tables of the base database or of a month file, and
// was not written by a newer program. Texts name shownAs when given (a checked copy stands
// for the file the clerk chose), else path.
namespace BackupFileCheck {

struct Verdict
{
    std::optional<BackupItem::Kind> kind;   // set only for a sound file of ours
    QString problem;                        // the clerk's text of the cause; empty when sound
};

Verdict examine(const QString &path, const QString &shownAs = {});
// Empty when path is a sound file of the given kind; else the cause for the clerk.
QString problemFor(const QString &path, BackupItem::Kind kind, const QString &shownAs = {});

// Whether a backup's bytes are those recorded beside it when it was made: empty when they
// are, or when nothing was recorded (*recorded false: a backup of an older program).
QString digestProblem(const QString &path, bool *recorded = nullptr);

// Brings a copy that is ours alone (never the clerk's file) to this program's tables, as
// opening an older data folder does, and leaves no copy of the older state beside it.
// Empty when done or nothing was needed; the cause when the copy is newer than this
// program or cannot be brought up to date.
QString bringUpToDate(const QString &copy, BackupItem::Kind kind, const QString &shownAs);
QString bringUpToDate(const QString &copy, BackupItem::Kind kind, const SchemaVersion &version, const QString &shownAs);

} // namespace BackupFileCheck
