#pragma once

#include "transfer/TransferDestination.h"

#include <QString>

// The destination folders the clerk last delivered to, one for the hard disk and one for the
// removable medium, so the next run offers them. Kept in this machine's user settings, not in
// the data folder: a medium's folder is where this machine mounts it, and a base database
// restored or carried to another machine would offer a folder that is not there.
namespace DestinationMemory {

QString folder(bool removableMedium);   // empty when none was remembered
void remember(const TransferDestination &destination);

} // namespace DestinationMemory
