#pragma once

#include "storage/DataPaths.h"

#include <QStringList>

// The monthly cycle from the command line, on a locked data folder: each starts as the
// program does (a killed creation or deletion cleared away) and returns an exit code.
namespace CycleCommands {

int createList(const DataPaths &paths, const QStringList &arguments);   // YEAR MONTH [DAY]
int deleteLastList(const DataPaths &paths, const QStringList &arguments);
int recalc(const DataPaths &paths, const QStringList &arguments);
int demo(const DataPaths &paths, const QStringList &arguments);         // N
int check(const DataPaths &paths, const QStringList &arguments);

bool yearAndMonth(const QStringList &arguments);
bool employeeCount(const QStringList &arguments);

} // namespace CycleCommands
