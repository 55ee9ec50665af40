/*
 * Defines the DBF templates that the bank and the insurance organisation take, and writes them to
 * disk when they are missing. Each builder returns a fresh, empty DbfTable made from field tuples
 * of name, type ('C' character, 'N' numeric), width and decimals. installMissing pairs each table
 * with its path from DataPaths. It skips any path that already exists and writes the rest through
 * AtomicFile, one file at a time.
 */
#include "storage/TransferTemplates.h"

#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"
#include "storage/StorageError.h"

#include <QDate>
#include <QFileInfo>

namespace TransferTemplates {

// Seven fields, none with decimals; AMOUNT is the only numeric field.
DbfTable bankMelli()
{
    return DbfTable({{"SARNO", 'C', 4, 0},
                     {"BRNO", 'C', 5, 0},
                     {"FASL", 'C', 8, 0},
                     {"CODAMAL", 'C', 2, 0},
                     {"ACCOUNT", 'C', 13, 0},
                     {"AMOUNT", 'N', 15, 0},
                     {"LDATE", 'C', 6, 0}});
}

// Twenty-seven fields in a fixed order. The numeric ones hold whole numbers, since every decimals
// value is 0.
DbfTable insuranceWorkers()
{
    return DbfTable({{"DSW_ID", 'C', 10, 0},     {"DSW_YY", 'N', 2, 0},     {"DSW_MM", 'N', 2, 0},
                     {"DSW_LISTNO", 'C', 12, 0}, {"DSW_ID1", 'N', 10, 0},   {"DSW_FNAME", 'C', 19, 0},
                     {"DSW_LNAME", 'C', 24, 0},  {"DSW_DNAME", 'C', 19, 0}, {"DSW_IDNO", 'C', 15, 0},
                     {"DSW_IDPLC", 'C', 29, 0},  {"DSW_IDATE", 'C', 8, 0},  {"DSW_SEX", 'C', 3, 0},
                     {"DSW_NAT", 'C', 10, 0},    {"DSW_OCP", 'C', 30, 0},   {"DSW_SDATE", 'C', 8, 0},
                     {"DSW_EDATE", 'C', 8, 0},   {"DSW_DD", 'N', 2, 0},     {"DSW_ROOZ", 'N', 12, 0},
                     {"DSW_MAH", 'N', 12, 0},    {"DSW_MAZ", 'N', 12, 0},   {"DSW_MASH", 'N', 12, 0},
                     {"DSW_TOTL", 'N', 12, 0},   {"DSW_BIME", 'N', 12, 0},  {"DSW_PRATE", 'N', 2, 0},
                     {"DSW_JOB", 'C', 6, 0},     {"PER_NATCOD", 'C', 10, 0}, {"DSW_BDATE", 'C', 8, 0}});
}

// Twenty-one fields, all without decimals.
DbfTable insuranceWorkshop()
{
    return DbfTable({{"DSK_ID", 'C', 10, 0},     {"DSK_NAME", 'C', 29, 0},  {"DSK_FARM", 'C', 29, 0},
                     {"DSK_ADRS", 'C', 39, 0},   {"DSK_KIND", 'N', 1, 0},   {"DSK_YY", 'N', 2, 0},
                     {"DSK_MM", 'N', 2, 0},      {"DSK_LISTNO", 'C', 12, 0}, {"DSK_DISC", 'C', 30, 0},
                     {"DSK_NUM", 'N', 5, 0},     {"DSK_TDD", 'N', 6, 0},    {"DSK_TROOZ", 'N', 12, 0},
                     {"DSK_TMAH", 'N', 12, 0},   {"DSK_TMAZ", 'N', 12, 0},  {"DSK_TMASH", 'N', 12, 0},
                     {"DSK_TTOTL", 'N', 12, 0},  {"DSK_TBIME", 'N', 12, 0}, {"DSK_TKOSO", 'N', 12, 0},
                     {"DSK_BIC", 'N', 12, 0},    {"DSK_RATE", 'N', 5, 0},   {"DSK_PRATE", 'N', 2, 0}});
}

// A single character field 40 wide.
DbfTable bimSpec()
{
    return DbfTable({{"PER_BIM", 'C', 40, 0}});
}

void installMissing(const DataPaths &paths)
{
    const QDate stamp(2026, 1, 1);   // the files are the same on every installation
    // All four tables are built before any file is checked.
    const std::pair<QString, DbfTable> files[] = {{paths.bankMelliTemplate(), bankMelli()},
                                                  {paths.insuranceWorkersTemplate(), insuranceWorkers()},
                                                  {paths.insuranceWorkshopFile(), insuranceWorkshop()},
                                                  {paths.bimSpecFile(), bimSpec()}};
    for (const auto &[path, table] : files) {
        // An existing file is kept as it is, even when its fields differ from these, since
        // BankMelliTable reads widths from the installed template.
        if (QFileInfo::exists(path))
            continue;
        QString error;
        // The first failure throws. Files written before it stay written, and later ones are not
        // attempted.
        if (!AtomicFile::write(path, table.toBytes(stamp), &error))
            throw StorageError(QStringLiteral("cannot write %1: %2").arg(path, error));
    }
}

} // namespace TransferTemplates
