#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// A monthly or period report, or a month's payslips, from the command line into files: the
// same choice, work table and layout as the printing windows.
namespace ReportCommand {

// DEFINITION YEAR MONTH OUT [--to YEAR MONTH] [--no-figures] [--handy N,N,…]
bool accepts(const QStringList &arguments);
int run(const DataPaths &paths, const QStringList &arguments);

// DEFINITION YEAR MONTH OUT [--each] [--handy N,N,…]: one PDF, or one per employee into the folder OUT
bool acceptsPayslips(const QStringList &arguments);
int runPayslips(const DataPaths &paths, const QStringList &arguments);

} // namespace ReportCommand
