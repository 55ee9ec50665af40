/*
 * Creates the data folder on first start. It builds a complete tree in a hidden staging folder
 * under the root: the folders, the base database, the month, group and lookup-table templates, the
 * transfer templates and the month list. It then flushes that tree to disk and renames BIMEH and
 * DATA into place. ensureInstalled decides whether to act only by whether DATA is a folder, so
 * DATA is renamed last. buildTree is static and is handed the staging root's paths. Storage
 * failures reach the caller as StartupError with the clerk's message and the root.
 */
#include "storage/DataFolderInstaller.h"

#include "storage/AtomicFile.h"
#include "storage/BaseSchema.h"
#include "storage/BaseSeed.h"
#include "storage/Database.h"
#include "storage/FileSchemas.h"
#include "storage/SchemaVersion.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"
#include "storage/TransferTemplates.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// The clerk's message for every failure to install; %1 is the root, and callers append the
// underlying error on a new line.
const QString CannotCreateText = QStringLiteral("امكان ايجاد پوشه اطلاعات برنامه وجود ندارد. پوشه قابل نوشتن نيست:\n%1");

void makeDir(const QString &path)
{
    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // throws.
    if (!QDir().mkpath(path))
        throw StorageError(QStringLiteral("cannot create folder %1").arg(path));
}

// commit is reached only when fill returns; a throw from fill skips it and propagates, and the
// transaction is destroyed before db since it was declared after it.
void createDatabase(const QString &path, const std::function<void(Database &)> &fill)
{
    Database db(path, Database::Mode::Create);
    Transaction transaction(db);
    fill(db);
    transaction.commit();
}

// Flushes every folder's entry list below root (the databases and copies flush their own content).
void syncTree(const QString &root)
{
    // The root itself is synced first because the iterator lists only what lies below it; Hidden
    // keeps dot folders in the walk.
    AtomicFile::syncDirectory(root);
    QDirIterator folders(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (folders.hasNext())
        AtomicFile::syncDirectory(folders.next());
}

} // namespace

DataFolderInstaller::DataFolderInstaller(const DataPaths &paths)
    : m_paths(paths)
{
}

void DataFolderInstaller::buildTree(const DataPaths &paths)
{
    // The folders come first because every database and template below is created inside them;
    // bimehDir lies under root/BIMEH, outside DATA.
    for (const QString &dir : {paths.dataDir(), paths.listsDir(), paths.groupsDir(), paths.tablesDir(), paths.whiteDir(),
                               paths.pictureDir(), paths.bankDir(), paths.backupDir(), paths.bimehDir()})
        makeDir(dir);

    // The base database is made first: both templates below copy their column titles from it.
    createDatabase(paths.baseDatabase(), [](Database &db) {
        BaseSchema::create(db);
        BaseSchema::seed(db);
        SchemaVersion::record(db, SchemaVersion::base().current());
    });
    // Opened once, read-only, and captured by reference in both template fills; it stays open
    // until buildTree returns.
    Database base(paths.baseDatabase(), Database::Mode::ReadOnly);
    createDatabase(paths.monthTemplate(), [&base](Database &db) {
        TableSchema::create(db, MonthSchema::tables());
        BaseSeed::copyColumnTitles(base, db);
        SchemaVersion::record(db, SchemaVersion::monthFile().current()); // every month list is a copy of it
    });
    createDatabase(paths.groupTemplate(), [&base](Database &db) {
        TableSchema::create(db, GroupSchema::tables());
        BaseSeed::copyColumnTitles(base, db);
    });
    // The lookup-table template gets its tables only, with no rows and no version record.
    createDatabase(paths.tableTemplate(), [](Database &db) { TableSchema::create(db, LookupTableSchema::tables()); });
    TransferTemplates::installMissing(paths);
    QString error;
    // MonthList.MDB starts as a copy of the finished month template, so it already carries the
    // version record written above.
    if (!AtomicFile::copy(paths.monthTemplate(), paths.monthListDatabase(), &error))
        throw StorageError(QStringLiteral("cannot copy the month template: %1").arg(error));
}

// Returns false without touching anything when DATA already exists as a folder.
bool DataFolderInstaller::ensureInstalled()
{
    if (QFileInfo(m_paths.dataDir()).isDir())
        return false;
    if (!QDir().mkpath(m_paths.root()))
        throw StartupError(CannotCreateText.arg(m_paths.root()));

    // staging folders left by an installation that was killed are never used: clear them
    const QStringList leftovers = QDir(m_paths.root()).entryList({QStringLiteral(".install-*")}, QDir::Dirs | QDir::Hidden);
    for (const QString &leftover : leftovers)
        QDir(m_paths.root() + u'/' + leftover).removeRecursively();

    // QTemporaryDir fills in XXXXXX with a unique part and removes the folder and whatever is left
    // in it when staging goes out of scope, on success and on a throw alike.
    QTemporaryDir staging(m_paths.root() + QStringLiteral("/.install-XXXXXX"));
    if (!staging.isValid())
        throw StartupError(CannotCreateText.arg(m_paths.root()));
    // The same layout below the staging root, so buildTree writes exactly the tree that is renamed
    // out below.
    const DataPaths stagingPaths(staging.path());
    try {
        buildTree(stagingPaths);
    } catch (const StorageError &error) {
        // Only StorageError is translated; any other exception passes through unchanged.
        throw StartupError(CannotCreateText.arg(m_paths.root()) + u'\n' + error.message());
    }

    // every file and folder entry of the tree on disk before the tree appears under its name
    syncTree(staging.path());
    // BIMEH first: the DATA folder appearing is what marks the installation as done.
    QString error;
    const QString bimehRoot = m_paths.root() + QStringLiteral("/BIMEH");
    // A BIMEH already under the root is kept, and the staged one is removed with the staging
    // folder.
    if (!QFileInfo(bimehRoot).exists() && !AtomicFile::rename(staging.path() + QStringLiteral("/BIMEH"), bimehRoot, &error))
        throw StartupError(CannotCreateText.arg(m_paths.root()) + u'\n' + error);
    // Until this rename succeeds the next start finds no DATA, installs again and clears this
    // staging folder as a leftover.
    if (!AtomicFile::rename(stagingPaths.dataDir(), m_paths.dataDir(), &error))
        throw StartupError(CannotCreateText.arg(m_paths.root()) + u'\n' + error);
    return true;
}
