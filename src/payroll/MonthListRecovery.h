#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class DataLink;
class DataPaths;
class Messages;

// What an interrupted creation or deletion of a list (or restore of the base) can leave
// behind, and how it goes. The state that counts is History: a list exists once its History
// row is committed. Nothing is removed on a guess: only what is provably a killed run's own
// unfinished work goes, anything else unexpected is moved aside and the clerk is told.
//
// Creation writes a marker (.Y_M.MDB.creating) before it renames the month file built under
// a hidden name (.Y_M.MDB.XXXXXX) into place, and drops the marker once History commits. So:
// hidden build files go; marker with History naming the file: committed, the marker goes;
// marker without History naming it: the file is the killed run's own and goes.
//
// Deletion renames Y_M.MDB to .Y_M.MDB.deleting, commits History, then moves the file to
// DATA/BACK/DELETED-Y_M-<day>-<time>.MDB. So: .deleting while History still names Y_M and
// Y_M.MDB is missing: not committed, it is renamed back; otherwise it is kept in DATA/BACK.
//
// Any other month file that History does not name (a restored older base, a file copied in)
// is moved into DATA/LISTS/SET-ASIDE-<day>-<time>/, never deleted, and never looked at again.
namespace MonthListRecovery {

struct Moved
{
    QString from;
    QString to; // the new path; for a file that stayed, why
};

struct Result
{
    QStringList removed;        // the program's own unfinished work
    QStringList putBack;        // lists whose killed deletion never committed
    QList<Moved> keptDeleted;   // deleted lists, now kept in DATA/BACK
    QList<Moved> setAside;      // month files History does not name, moved aside
    QList<Moved> notMoved;      // such files that could not be moved, and why
    // One Persian line for each file the clerk must hear about.
    QStringList notes() const;
};

Result run(DataLink &data);
// Runs recovery and tells the clerk what was set aside.
Result runAndTell(DataLink &data, Messages &messages);

// The names the creation and deletion of a list use beside its month file.
QString creationMarker(const QString &monthPath);
// What the marker holds: the month file, and the last list when the creation began (empty for none).
QByteArray markerContent(const QString &monthPath, const QString &lastListPath);
QString deletingName(const QString &monthPath);
// Where the copy of a deleted month file is kept: DATA/BACK/DELETED-1403_2-1405-09-22-143012.MDB.
QString deletedCopyPath(const DataPaths &paths, const QString &monthPath);
// Moves a file (renaming, or copying, flushing and removing across file systems); false with
// the reason when it stays where it was.
bool moveFile(const QString &from, const QString &to, QString *error = nullptr);
// Folders of DATA/LISTS that hold set-aside files, never month lists.
bool isSetAsideFolder(const QString &name);

} // namespace MonthListRecovery
