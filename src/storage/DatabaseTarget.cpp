/*
 * Chooses the database to open from the first non-blank source, in this order: the option, the
 * environment, DATABASE.conf, then the default BASE.MDB. Each given value goes through checked,
 * which trims it and classifies it as a server or a file. checked also refuses a connection string
 * holding a password, naming where that value came from. The default path is returned without a
 * check.
 */
#include "storage/DatabaseTarget.h"

#include "storage/ConnectionString.h"
#include "storage/DataPaths.h"
#include "storage/StorageError.h"

#include <QFile>

namespace {

DatabaseTarget checked(const QString &value, DatabaseTarget::Source source, const QString &from)
{
    const QString connection = value.trimmed();
    const bool server = ConnectionString::isServer(connection);
    // Only server strings are checked for a password; a file path is taken as it is.
    if (server && ConnectionString::holdsPassword(connection))
        throw StorageError(QStringLiteral("%1 holds a password; keep it in ~/.pgpass or a service file instead").arg(from));
    // A file path is returned trimmed, without checking that it exists.
    return {server ? EngineKind::PostgreSQL : EngineKind::SQLite, connection, source};
}

// The first line that is neither empty nor a # comment; empty when the file is absent.
QString settingIn(const QString &path)
{
    QFile file(path);
    // An absent setting file is no error; one that exists but cannot be read throws.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw StorageError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Only the first such line counts: "# note", "", "service=payroll" gives service=payroll,
        // and any later lines are ignored.
        if (!line.isEmpty() && !line.startsWith(u'#'))
            return line;
    }
    return {};
}

} // namespace

DatabaseTarget DatabaseTarget::choose(const QString &option, const QString &environment, const DataPaths &paths)
{
    if (!option.trimmed().isEmpty())
        return checked(option, Source::Option, QStringLiteral("the --database option"));
    if (!environment.trimmed().isEmpty())
        return checked(environment, Source::Environment, QLatin1String(EnvironmentVariable));
    const QString setting = settingIn(paths.databaseSetting());
    if (!setting.isEmpty())
        return checked(setting, Source::DataFolder, paths.databaseSetting());
    return {EngineKind::SQLite, paths.baseDatabase(), Source::Default};
}

DatabaseTarget DatabaseTarget::choose(const QString &option, const DataPaths &paths)
{
    // A set but empty DOLVIRA_DATABASE is treated as unset.
    return choose(option, qEnvironmentVariable(EnvironmentVariable), paths);
}
