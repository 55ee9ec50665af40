#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// A monthly or period report from the command line, as a PDF or CSV file: the same choice,
// work table and layout as the printing windows.
namespace ReportCommand {

// DEFINITION YEAR MONTH OUT [--to YEAR MONTH] [--no-figures] [--handy N,N,…]
bool accepts(const QStringList &arguments);
int run(const DataPaths &paths, const QStringList &arguments);

} // namespace ReportCommand
