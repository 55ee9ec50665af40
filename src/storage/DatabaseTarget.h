#pragma once

#include "storage/ConnectionEngine.h"

#include <QString>

class DataPaths;

// Which database a program opens: the --database option, else DOLVIRA_DATABASE in the
// environment, else the one line of DATA/DATABASE.conf in the data folder, else the data
// folder's own BASE.MDB. A connection string opens PostgreSQL, anything else is a file path.
// A connection string holding a password is refused wherever it comes from: libpq reads the
// password from ~/.pgpass or the service file (~/.pg_service.conf), never from our files.
struct DatabaseTarget {
    enum class Source { Option, Environment, DataFolder, Default };

    EngineKind engine = EngineKind::SQLite;
    QString connection; // what Database opens
    Source source = Source::Default;

    static constexpr const char *EnvironmentVariable = "DOLVIRA_DATABASE";

    // option and environment empty when not given. Throws StorageError for a password or an
    // unreadable setting file.
    static DatabaseTarget choose(const QString &option, const QString &environment, const DataPaths &paths);
    // The same with DOLVIRA_DATABASE read from this process's environment.
    static DatabaseTarget choose(const QString &option, const DataPaths &paths);
};
