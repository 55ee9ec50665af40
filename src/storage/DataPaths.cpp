/*
 * Builds every path of the data folder by joining names onto the one root. Nothing here touches
 * the disk, so paths of files that do not exist yet come out the same way. DATA and its subfolders
 * sit under the root; BIMEH/DBF and dolvira.lock sit directly under the root, outside DATA.
 */
#include "storage/DataPaths.h"

#include "common/Numbers.h"

#include <QDir>
#include <QStandardPaths>

// cleanPath drops a trailing slash and doubled separators, so "/srv/pay/" becomes "/srv/pay" and
// joining "/DATA" gives "/srv/pay/DATA".
DataPaths::DataPaths(const QString &root)
    : m_root(QDir::cleanPath(root))
{
}

QString DataPaths::defaultRoot()
{
    const QString home = qEnvironmentVariable("DOLVIRA_HOME");
    // An empty DOLVIRA_HOME counts as unset.
    if (!home.isEmpty())
        return home;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString DataPaths::dataDir() const { return m_root + QStringLiteral("/DATA"); }
QString DataPaths::baseDatabase() const { return dataDir() + QStringLiteral("/BASE.MDB"); }
QString DataPaths::monthListDatabase() const { return dataDir() + QStringLiteral("/MonthList.MDB"); }
QString DataPaths::listsDir() const { return dataDir() + QStringLiteral("/LISTS"); }

QString DataPaths::monthFile(int year, int month) const
{
    // Year and month joined by an underscore, as in LISTS/1401_2.MDB for year 1401, month 2.
    return listsDir() + u'/' + Numbers::NumberText(uint32_t(year)) + u'_' + Numbers::NumberText(uint32_t(month)) + QStringLiteral(".MDB");
}

QString DataPaths::groupsDir() const { return dataDir() + QStringLiteral("/GROUPS"); }
QString DataPaths::groupFile(int code) const { return groupsDir() + u'/' + Numbers::NumberText(uint32_t(code)) + QStringLiteral(".MDB"); }
QString DataPaths::tablesDir() const { return dataDir() + QStringLiteral("/TABLES"); }
// Group and table files use the same code scheme in different folders, so one code names two
// separate files.
QString DataPaths::tableFile(int code) const { return tablesDir() + u'/' + Numbers::NumberText(uint32_t(code)) + QStringLiteral(".MDB"); }
QString DataPaths::whiteDir() const { return dataDir() + QStringLiteral("/WHITE"); }
// The same file name as monthListDatabase, but in WHITE; the installer copies this template to
// DATA/MonthList.MDB.
QString DataPaths::monthTemplate() const { return whiteDir() + QStringLiteral("/MonthList.MDB"); }
QString DataPaths::groupTemplate() const { return whiteDir() + QStringLiteral("/GROUPTITLE.MDB"); }
QString DataPaths::tableTemplate() const { return whiteDir() + QStringLiteral("/GLOBALTBL.MDB"); }
QString DataPaths::pictureDir() const { return dataDir() + QStringLiteral("/PICTURE"); }
QString DataPaths::employeePicture(uint32_t code) const { return pictureDir() + u'/' + Numbers::NumberText(code) + QStringLiteral(".JPG"); }
QString DataPaths::letterheadPicture() const { return dataDir() + QStringLiteral("/HEAD.JPG"); }
QString DataPaths::backgroundPicture() const { return dataDir() + QStringLiteral("/BACK.JPG"); }
QString DataPaths::bankDir() const { return dataDir() + QStringLiteral("/BANK"); }
// The BACK folder and BACK.JPG both sit in DATA and differ only by the extension.
QString DataPaths::backupDir() const { return dataDir() + QStringLiteral("/BACK"); }
QString DataPaths::bimehDir() const { return m_root + QStringLiteral("/BIMEH/DBF"); }
QString DataPaths::bankMelliTemplate() const { return whiteDir() + QStringLiteral("/BMIPYROL.DBF"); }
QString DataPaths::insuranceWorkersTemplate() const { return whiteDir() + QStringLiteral("/DSKWOR00.DBF"); }
// Kept in BANK rather than WHITE because it holds the workshop's data between runs, not a blank
// template.
QString DataPaths::insuranceWorkshopFile() const { return bankDir() + QStringLiteral("/DSKKAR00.DBF"); }
QString DataPaths::bimSpecFile() const { return bimehDir() + QStringLiteral("/bim_spec.DBF"); }
// Under the root rather than DATA, so it can be taken before DATA has been installed.
QString DataPaths::lockFile() const { return m_root + QStringLiteral("/dolvira.lock"); }
// Read by DatabaseTarget as the third choice of database.
QString DataPaths::databaseSetting() const { return dataDir() + QStringLiteral("/DATABASE.conf"); }
