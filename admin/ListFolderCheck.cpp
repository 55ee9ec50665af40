/*
 * Checks a data folder's month lists and names the month files that recovery moved aside. problems
 * reads the History entries in order and compares each with the one before it. It then looks for
 * each entry's month file and checks it, collecting the file names in upper case as it goes. Last,
 * it lists DATA/LISTS and reports every .MDB file outside that set. setAsideFiles only reads
 * folders and needs no open database.
 */
#include "ListFolderCheck.h"

#include "backup/BackupFileCheck.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListRecovery.h"
#include "storage/DataLink.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace ListFolderCheck {

QStringList problems(DataLink &data)
{
    const DataPaths &paths = data.paths();
    QStringList found;
    const QString baseProblem = BackupFileCheck::problemFor(paths.baseDatabase(), BackupItem::Kind::Base);
    if (!baseProblem.isEmpty())
        found << paths.baseDatabase() + QStringLiteral(": ") + baseProblem;

    const std::vector<ListEntry> lists = HistoryStore::entries(data.base());
    QSet<QString> named;
    for (size_t i = 0; i < lists.size(); ++i) {
        const ListEntry &list = lists[i];
        // A pair is reported when the earlier entry is not before this one's year and month; the
        // walk goes on either way, so each later entry is still checked.
        if (i > 0 && !lists[i - 1].isBefore(list.Year, list.Month))
            found << QStringLiteral("History: list %1/%2 is not after the list before it").arg(list.Year).arg(list.Month);
        const QString path = MonthFile::path(paths, list);
        // The name is recorded before the existence check, so a History entry whose file is
        // missing still keeps that name out of the stray-file report; upper case lets a file
        // spelled .mdb on disk match one named .MDB.
        named.insert(QFileInfo(path).fileName().toUpper());
        if (!QFileInfo(path).isFile()) {
            found << QStringLiteral("History names list %1/%2 but its file %3 is missing").arg(list.Year).arg(list.Month).arg(path);
            continue;
        }
        const QString monthProblem = BackupFileCheck::problemFor(path, BackupItem::Kind::Month);
        if (!monthProblem.isEmpty())
            found << path + QStringLiteral(": ") + monthProblem;
    }

    // Both spellings of the extension are asked for so the listing finds month files whatever case
    // the file system keeps.
    const QStringList files = QDir(paths.listsDir()).entryList({QStringLiteral("*.MDB"), QStringLiteral("*.mdb")}, QDir::Files);
    for (const QString &file : files)
        if (!named.contains(file.toUpper()))
            found << QStringLiteral("%1/%2: a month file that History does not name").arg(paths.listsDir(), file);
    return found;
}

QStringList setAsideFiles(const DataPaths &paths)
{
    QStringList lines;
    const QDir lists(paths.listsDir());
    for (const QString &folder : lists.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Only subfolders that recovery recognises as set-aside folders are read; any other
        // subfolder is skipped.
        if (!MonthListRecovery::isSetAsideFolder(folder))
            continue;
        const QDir aside(lists.filePath(folder));
        for (const QString &file : aside.entryList(QDir::Files, QDir::Name))
            lines << QStringLiteral("فايل %1 در تاريخچه ليستها ثبت نشده بود و در پوشه %2 نگهداري مي شود").arg(file, aside.path());
    }
    return lines;
}

} // namespace ListFolderCheck
