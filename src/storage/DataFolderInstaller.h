#pragma once

#include "storage/DataPaths.h"

// Creates the whole data folder on first start. The tree is built in a staging folder
// beside it and renamed into place in one step, so a half-made folder is never taken
// for a good one.
class DataFolderInstaller
{
public:
    explicit DataFolderInstaller(const DataPaths &paths);

    // True when it installed now, false when the data folder was already there.
    // Throws StartupError with the clerk's text when it cannot.
    bool ensureInstalled();

    // Builds a complete tree (DATA and BIMEH) below root; used for the staging folder.
    static void buildTree(const DataPaths &paths);

private:
    DataPaths m_paths;
};
