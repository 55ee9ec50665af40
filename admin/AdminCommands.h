#pragma once

#include "storage/DataPaths.h"

#include <QStringList>
#include <functional>
#include <vector>

// The commands of dolvira-admin, as a table: each with its words, what it does and how it runs.
namespace AdminCommands {

enum ExitCode { Ok = 0, Usage = 1, DataFolderProblem = 2, Failed = 3 };

struct Command
{
    QString name;
    QString arguments;      // for the usage line
    QString description;
    bool needsDataFolder;   // installed, and locked as the program locks it
    std::function<bool(const QStringList &arguments)> accepts;
    std::function<int(const DataPaths &paths, const QStringList &arguments)> run;
};

const std::vector<Command> &all();
QString helpText();

// Reads "--data DIR" and the command from the words after the program's name.
int runCommandLine(const QStringList &words);

} // namespace AdminCommands
