#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// A month list written out whole as CSV from the command line: every employee and every column,
// the same bytes for the same list whichever engine holds it.
namespace ExportCommand {

// YEAR MONTH FILE
bool accepts(const QStringList &arguments);
int run(const DataPaths &paths, const QStringList &arguments);

} // namespace ExportCommand
