#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// The bank and insurance files of a monthly list from the command line, through the same
// choice and run as the transfer window, so the files are the same bytes.
namespace TransferCommand {

// STRUCTCODE YEAR MONTH DEST [--all | --handy N,N,…]
bool accepts(const QStringList &arguments);
int run(const DataPaths &paths, const QStringList &arguments);

} // namespace TransferCommand
