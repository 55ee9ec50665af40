#pragma once

#include <QStringList>

class DataLink;

// What an interrupted creation or deletion of a list can leave behind, and its removal.
// The state that counts is History and the files it names: a list exists once its History
// row is committed. Creation builds the month file under a hidden temporary name, renames it
// into place and then commits History (with the loan posting); deletion commits History
// (with the reversal) and then removes the file. So a process killed at any instant leaves
// at most hidden files in DATA/LISTS and one month file later than the last list, which no
// History row names. Both are removed here, at start-up and before every creation or deletion;
// a file that History names is never touched.
namespace MonthListRecovery {

// The files removed.
QStringList run(DataLink &data);

} // namespace MonthListRecovery
