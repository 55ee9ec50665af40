#include "storage/SchemaVersion.h"

#include "storage/BaseSchema.h"
#include "storage/Database.h"
#include "storage/StartupError.h"
#include "storage/Transaction.h"

namespace {

const QString NewerText = QStringLiteral(
    "فايل %1 با نسخه جديدتري از برنامه نوشته شده است و اين نسخه برنامه آن را نميشناسد:\n%2\n"
    "(نسخه جدولهاي فايل %3، اين برنامه تا نسخه %4)\nفايل دست نخورده باقي ماند. نسخه جديد برنامه را نصب كنيد.");

int rawVersion(Database &db)
{
    Statement read = db.prepare(QStringLiteral("PRAGMA user_version"));
    read.step();
    return static_cast<int>(read.int64(0));
}

} // namespace

SchemaVersion::SchemaVersion(QString kindText, std::vector<Step> steps)
    : m_kindText(std::move(kindText)), m_steps(std::move(steps))
{
}

// Each shape change adds one step here, with the version it brings the file to.
SchemaVersion SchemaVersion::base()
{
    return SchemaVersion(QStringLiteral("اطلاعات پايه"),
                         {{2, [](Database &db) {
                               // lists made before it keep being reversed from their columns
                               if (!db.tableExists(QStringLiteral("VamPosting")))
                                   TableSchema::create(db, {BaseSchema::loanPosting()});
                           }}});
}

SchemaVersion SchemaVersion::monthFile()
{
    return SchemaVersion(QStringLiteral("ليست ماهانه"), {});
}

int SchemaVersion::current() const
{
    return m_steps.empty() ? First : m_steps.back().version;
}

int SchemaVersion::recorded(Database &db)
{
    const int raw = rawVersion(db);
    return raw == 0 ? First : raw;
}

void SchemaVersion::record(Database &db, int version)
{
    // a pragma takes no bound value; the number is ours, never outside text
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void SchemaVersion::refuseIfNewer(const QString &path, int found) const
{
    if (found > current())
        throw StartupError(NewerText.arg(m_kindText, path).arg(found).arg(current()));
}

SchemaVersion::Outcome SchemaVersion::bringUpToDate(Database &db, const std::function<bool(Database &db)> &isOurs) const
{
    const int raw = rawVersion(db);
    const int found = raw == 0 ? First : raw;
    refuseIfNewer(db.path(), found);
    if (raw == current())
        return Outcome::Same;

    if (found < current())
        db.backupTo(backupPath(db.path(), found));
    Transaction transaction(db);
    for (const Step &step : m_steps) {
        if (step.version > found)
            step.apply(db);
    }
    record(db, current());
    // another program's database, or an empty file, stays byte for byte as it was
    if (!isOurs(db))
        return Outcome::NotOurs;
    transaction.commit();
    return found < current() ? Outcome::Upgraded : Outcome::Recorded;
}

void SchemaVersion::refuseNewer(const QString &path) const
{
    // not read-only: a transaction a killed program left must be rolled back before the
    // header is read, and only a writer can do that; nothing else is written
    Database db(path, Database::Mode::ReadWrite);
    refuseIfNewer(path, recorded(db));
}

QString SchemaVersion::backupPath(const QString &path, int fromVersion)
{
    return path + QStringLiteral(".before-upgrade-from-%1").arg(fromVersion);
}
