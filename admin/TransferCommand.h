#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// The bank and insurance files of a monthly list from the command line, through the same
// choice and run as the transfer window, so the files are the same bytes.
namespace TransferCommand {

// STRUCTCODE YEAR MONTH DEST [--medium] [--all | --handy N,N,…]; with --medium DEST is the
// removable medium's folder, which must be there and empty, and the files take its names.
bool accepts(const QStringList &arguments);
int run(const DataPaths &paths, const QStringList &arguments);

} // namespace TransferCommand
