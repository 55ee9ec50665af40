#pragma once

#include <QString>

// Where every file of the data folder lives. The root stands for the fixed installation
// folder: $DOLVIRA_HOME when set, else the platform's application-data folder.
class DataPaths
{
public:
    explicit DataPaths(const QString &root);
    static QString defaultRoot();

    const QString &root() const { return m_root; }
    QString dataDir() const;
    QString baseDatabase() const;
    QString monthListDatabase() const;
    QString listsDir() const;
    QString monthFile(int year, int month) const;   // DATA/LISTS/1401_2.MDB
    QString groupsDir() const;
    QString groupFile(int code) const;               // DATA/GROUPS/7.MDB
    QString tablesDir() const;
    QString tableFile(int code) const;               // DATA/TABLES/7.MDB
    QString whiteDir() const;
    QString monthTemplate() const;
    QString groupTemplate() const;
    QString tableTemplate() const;
    QString bankMelliTemplate() const;               // DATA/WHITE/BMIPYROL.DBF
    QString insuranceWorkersTemplate() const;        // DATA/WHITE/DSKWOR00.DBF
    QString pictureDir() const;
    QString employeePicture(uint32_t code) const;    // DATA/PICTURE/12.JPG
    QString letterheadPicture() const;               // DATA/HEAD.JPG
    QString backgroundPicture() const;               // DATA/BACK.JPG
    QString bankDir() const;
    QString backupDir() const;
    QString bimehDir() const;                        // BIMEH/DBF
    QString insuranceWorkshopFile() const;           // DATA/BANK/DSKKAR00.DBF, kept between runs
    QString bimSpecFile() const;                     // BIMEH/DBF/bim_spec.DBF
    QString lockFile() const;
    QString databaseSetting() const;                 // DATA/DATABASE.conf: the server, when there is one

private:
    QString m_root;
};
