#pragma once

#include <QString>

// Makes the Nth write, flush, truncation, deletion or open of a file fail, counting both the
// databases' file operations (an SQLite VFS wrapped around the default one, made the default
// for every connection opened after install()) and the steps of the program's atomic-file path.
// A database write fails as a full disk, anything else as an I/O error.
namespace FaultInjection {

// Once per process, before any database is opened.
void install();
// Counts operations from now on; the nth fails (and only it). 0 counts without failing.
void failAt(int n);
// Stops counting; returns how many operations were counted since failAt.
int disarm();
// Whether the armed fault has been hit, and what it hit ("xWrite BASE.MDB").
bool hit();
QString hitWhere();

} // namespace FaultInjection
