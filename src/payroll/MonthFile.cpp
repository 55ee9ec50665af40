#include "payroll/MonthFile.h"

#include "payroll/HistoryStore.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"
#include "storage/FileSchemas.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/TableSchema.h"
#include "storage/StorageError.h"

#include <QFile>

QString MonthFile::path(const DataPaths &paths, const ListEntry &list)
{
    return paths.monthFile(list.Year, list.Month);
}

namespace {

const QString NotUpgradedText = QStringLiteral("فايل ليست ماهانه به نسخه جدولهاي اين برنامه در نيامد و دست نخورده باقي ماند:\n%1");

// An older file is brought up to date in a connection of its own that may write.
void bringUpToDate(const QString &path)
{
    const SchemaVersion version = SchemaVersion::monthFile();
    Database db(path, Database::Mode::ReadWrite);
    const auto ours = [](Database &file) { return TableSchema::difference(file, MonthSchema::tables()).isEmpty(); };
    // a file of another shape with nothing to upgrade opens as it always has
    if (version.bringUpToDate(db, ours) == SchemaVersion::Outcome::NotOurs && SchemaVersion::recorded(db) < version.current())
        throw StorageError(NotUpgradedText.arg(path));
}

} // namespace

Database MonthFile::openFile(const QString &file, Database::Mode mode)
{
    if (!QFile::exists(file))
        throw StorageError(QStringLiteral("missing month file %1").arg(file));
    try {
        if (mode != Database::Mode::ReadOnly) {
            bringUpToDate(file);
            return Database(file, mode);
        }
        // a reader writes nothing unless the file must be upgraded to be read at all
        const int current = SchemaVersion::monthFile().current();
        int found = 0;
        {
            Database db(file, mode);
            found = SchemaVersion::recorded(db);
            if (found == current)
                return db;
        }
        if (found > current)
            SchemaVersion::monthFile().refuseNewer(file);
        bringUpToDate(file);
        return Database(file, mode);
    } catch (const StartupError &refused) {
        throw StorageError(refused.text());
    }
}

Database MonthFile::open(const DataPaths &paths, const ListEntry &list, Database::Mode mode)
{
    return openFile(path(paths, list), mode);
}

std::optional<MonthFile> MonthFile::openLast(DataLink &data, Database::Mode mode)
{
    const std::optional<ListEntry> last = HistoryStore::last(data.base());
    if (!last)
        return std::nullopt;
    return MonthFile(*last, open(data.paths(), *last, mode));
}
