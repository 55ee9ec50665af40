/*
 * Opens the base database and MonthList.MDB for the program's run. Both go through openChecked,
 * which refuses a missing, unreadable, foreign or failing file with a StartupError carrying the
 * clerk's message and the path. Files are opened ReadWrite because SchemaVersion may bring an
 * older one up to date in place. open must come before base(), monthList() or rowCount are used.
 */
#include "storage/DataLink.h"

#include "storage/BaseSchema.h"
#include "storage/FileSchemas.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QFileInfo>

namespace {

const QString MissingBaseText = QStringLiteral("فايل اطلاعات پايه پيدا نشد:\n%1\nبرنامه بسته ميشود.");
const QString BadBaseText = QStringLiteral("فايل اطلاعات پايه معتبر نيست يا خراب شده است و باز نشد:\n%1\nفايل دست نخورده باقي ماند. برنامه بسته ميشود.");
const QString BadMonthListText = QStringLiteral("فايل ليست ماهانه معتبر نيست:\n%1\nبرنامه بسته ميشود.");

// Opens without creating anything, brings an older file up to this program's tables (a newer
// one is refused untouched) and checks the tables; a file that fails is left as it was.
Database openChecked(const QString &path, const std::vector<TableDef> &tables, const SchemaVersion &version,
                     const QString &missingText, const QString &badText)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw StartupError(missingText.arg(path));
    if (!info.isReadable())
        throw StartupError(badText.arg(path));
    try {
        Database db(path, Database::Mode::ReadWrite);
        // A file counts as ours when its tables show no difference from the expected definitions.
        const auto ours = [&tables](Database &file) { return TableSchema::difference(file, tables).isEmpty(); };
        const SchemaVersion::Outcome outcome = version.bringUpToDate(db, ours);
        // Same is checked again because an unchanged version alone does not prove the tables;
        // other outcomes are accepted as bringUpToDate reports them.
        if (outcome == SchemaVersion::Outcome::NotOurs || (outcome == SchemaVersion::Outcome::Same && !ours(db)))
            throw StartupError(badText.arg(path));
        return db;
    } catch (const StorageError &) {
        // Every StorageError, including a file that SQLite cannot open as a database, becomes the
        // clerk's bad-file message.
        throw StartupError(badText.arg(path));
    }
}

} // namespace

DataLink::DataLink(const DataPaths &paths)
    : m_paths(paths)
{
}

void DataLink::open()
{
    m_base = openChecked(m_paths.baseDatabase(), BaseSchema::tables(), SchemaVersion::base(), MissingBaseText, BadBaseText);
    // The month list uses one message for a missing and a bad file alike.
    m_monthList = openChecked(m_paths.monthListDatabase(), MonthSchema::tables(), SchemaVersion::monthFile(), BadMonthListText, BadMonthListText);
}

void DataLink::close()
{
    // The month list is closed before the base.
    m_monthList.close();
    m_base.close();
}

int64_t DataLink::rowCount(const QString &table)
{
    const TableDef &def = BaseSchema::table(table); // throws for a name that is not ours
    // Only def.name, taken from the schema, goes into the SQL text; the caller's string never
    // does.
    Statement count = m_base.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + quoteIdentifier(def.name));
    count.step();
    return count.int64(0);
}
