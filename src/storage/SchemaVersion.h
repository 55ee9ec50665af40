#pragma once

#include <QString>

#include <functional>
#include <vector>

class Database;

// Which shape of tables a database file holds, and bringing an older file up to the program's.
// The number sits in SQLite's user_version header field: it needs no table beside the fixed
// ones, travels with every copy and backup of the file, and is written in the same transaction
// as the changes that make it true. Files written before versions were kept hold 0 there,
// read as the first version.
class SchemaVersion
{
public:
    static constexpr int First = 1;

    struct Step
    {
        int version; // the file's version once this step has run
        std::function<void(Database &db)> apply;
    };

    enum class Outcome { Same, Recorded, Upgraded, NotOurs };

    // kindText names the file for the clerk ("اطلاعات پايه"); steps in rising order.
    SchemaVersion(QString kindText, std::vector<Step> steps);

    // The base database, and the month-shaped files (month lists, MonthList.MDB, the template).
    static SchemaVersion base();
    static SchemaVersion monthFile();

    int current() const;

    // The version an open file holds (First when none is recorded).
    static int recorded(Database &db);
    static void record(Database &db, int version);

    // Brings an open file to current(). A newer file is refused with StartupError and left as it
    // was; an older one is first copied to backupPath(), then upgraded in one transaction; one
    // with no recorded version gets the current one written in. The transaction commits only
    // when isOurs finds the upgraded tables to be this program's (NotOurs: nothing written).
    Outcome bringUpToDate(Database &db, const std::function<bool(Database &db)> &isOurs) const;
    // For a file used without being opened here: StartupError when it is newer.
    void refuseNewer(const QString &path) const;

    static QString backupPath(const QString &path, int fromVersion);

private:
    void refuseIfNewer(const QString &path, int found) const;

    QString m_kindText;
    std::vector<Step> m_steps;
};
