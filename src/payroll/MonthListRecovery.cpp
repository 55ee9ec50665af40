#include "payroll/MonthListRecovery.h"

#include "app/Messages.h"
#include "common/Calendar.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/FailureCause.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>

namespace MonthListRecovery {

namespace {

const QString CreatingSuffix = QStringLiteral(".creating");
const QString DeletingSuffix = QStringLiteral(".deleting");
const QString SetAsidePrefix = QStringLiteral("SET-ASIDE-");

const QRegularExpression &monthName()
{
    static const QRegularExpression name(QStringLiteral("^(\\d{1,9})_(\\d{1,2})\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
    return name;
}

// ".1402_1.MDB.<rest>": a hidden file the program made beside the month file 1402_1.MDB.
const QRegularExpression &besideMonth()
{
    static const QRegularExpression name(QStringLiteral("^\\.(\\d{1,9}_\\d{1,2}\\.MDB)\\.(.+)$"));
    return name;
}

// "1402/1" for 1402_1.MDB.
QString listOf(const QString &path)
{
    const QRegularExpressionMatch match = monthName().match(QFileInfo(path).fileName());
    return match.hasMatch() ? match.captured(1) + u'/' + match.captured(2) : QFileInfo(path).fileName();
}

// 1405-09-22-143012, the clerk's day and time.
QString stamp()
{
    return Calendar::FileStamp(QDateTime::currentDateTime());
}

// The path itself, or with -2, -3 … before the extension when it is taken.
QString freePath(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString candidate = stem + u'-' + QString::number(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool removeFile(const QString &path, Result &result)
{
    if (!QFile::remove(path))
        return false;
    result.removed << path;
    return true;
}

// What a killed restore of the base database leaves in DATA: .BASE.MDB.restore-XXXXXX.
void clearDataFolder(const DataPaths &paths, Result &result)
{
    const QDir data(paths.dataDir());
    const QString prefix = u'.' + QFileInfo(paths.baseDatabase()).fileName() + QStringLiteral(".restore-");
    for (const QString &name : data.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System))
        if (name.size() == prefix.size() + 6)
            removeFile(data.filePath(name), result);
}

} // namespace

QString creationMarker(const QString &monthPath)
{
    const QFileInfo info(monthPath);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + CreatingSuffix;
}

QString deletingName(const QString &monthPath)
{
    const QFileInfo info(monthPath);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + DeletingSuffix;
}

QString deletedCopyPath(const DataPaths &paths, const QString &monthPath)
{
    const QFileInfo info(monthPath);
    return freePath(paths.backupDir() + QStringLiteral("/DELETED-") + info.completeBaseName() + u'-' + stamp() + u'.' + info.suffix());
}

QByteArray markerContent(const QString &monthPath, const QString &lastListPath)
{
    const QString last = lastListPath.isEmpty() ? QStringLiteral("-") : QFileInfo(lastListPath).fileName();
    return QFileInfo(monthPath).fileName().toUtf8() + '\n' + last.toUtf8() + '\n';
}

bool isSetAsideFolder(const QString &name)
{
    return name.startsWith(SetAsidePrefix);
}

bool moveFile(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) {
        if (error)
            *error = FailureCause::ofErrno(errno);
        return false;
    }
    if (::rename(source.constData(), target.constData()) == 0) {
        AtomicFile::syncDirectory(QFileInfo(to).absolutePath());
        AtomicFile::syncDirectory(QFileInfo(from).absolutePath());
        return true;
    }
    if (errno != EXDEV) {
        if (error)
            *error = FailureCause::ofErrno(errno);
        return false;
    }
    // another file system: the copy is whole and on disk before the original goes
    if (!AtomicFile::copy(from, to, error))
        return false;
    if (!QFile::remove(from)) {
        QFile::remove(to);
        if (error)
            *error = FailureCause::ofErrno(errno);
        return false;
    }
    AtomicFile::syncDirectory(QFileInfo(from).absolutePath());
    return true;
}

QStringList Result::notes() const
{
    QStringList lines;
    for (const Moved &file : setAside)
        lines << QStringLiteral("فايل ليست %1 در تاريخچه ليستها ثبت نشده است و به پوشه %2 منتقل شد")
                     .arg(listOf(file.from), QFileInfo(file.to).absolutePath());
    for (const Moved &file : notMoved)
        lines << QStringLiteral("فايل ليست %1 در تاريخچه ليستها ثبت نشده است و به پوشه جداگانه منتقل نشد: %2\n%3")
                     .arg(listOf(file.from), file.to, file.from);
    for (const Moved &file : keptDeleted)
        lines << QStringLiteral("فايل ليست حذف شده %1 در %2 نگهداري شد").arg(listOf(file.from), file.to);
    return lines;
}

Result run(DataLink &data)
{
    const DataPaths &paths = data.paths();
    const QDir lists(paths.listsDir());
    Result result;
    clearDataFolder(paths, result);

    QSet<QString> named;
    QString lastList;
    for (const ListEntry &list : HistoryStore::entries(data.base())) {
        lastList = MonthFile::path(paths, list);
        named.insert(QFileInfo(lastList).fileName());
    }
    auto exists = [&lists](const QString &name) { return QFileInfo(lists.filePath(name)).isFile(); };

    // one listing serves every pass unless the passes change the folder
    const QStringList listed = lists.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList hidden;
    for (const QString &name : listed)
        if (name.startsWith(u'.'))
            hidden << name;
    bool changed = false;
    // Deletions first: one not committed puts its month file back before the rest is judged.
    for (const QString &name : hidden) {
        const QRegularExpressionMatch match = besideMonth().match(name);
        if (!match.hasMatch() || u'.' + match.captured(2) != DeletingSuffix)
            continue;
        changed = true;
        const QString month = match.captured(1);
        const QString path = lists.filePath(name);
        if (named.contains(month) && !exists(month)) {
            if (moveFile(path, lists.filePath(month)))
                result.putBack << lists.filePath(month);
            continue;
        }
        const QString kept = deletedCopyPath(paths, lists.filePath(month));
        if (moveFile(path, kept))
            result.keptDeleted << Moved{lists.filePath(month), kept};
    }
    bool removing = false;
    for (const QString &name : hidden) {
        const QRegularExpressionMatch match = besideMonth().match(name);
        if (!match.hasMatch() || u'.' + match.captured(2) == DeletingSuffix)
            continue;
        removing = changed = true;
        const QString month = match.captured(1);
        if (u'.' + match.captured(2) == CreatingSuffix) {
            // a creation killed before History named its file, History as it left it: that
            // file is its own work; with History changed since, the file is set aside below
            QFile marker(lists.filePath(name));
            const bool sameHistory = marker.open(QIODevice::ReadOnly)
                                     && marker.readAll() == markerContent(lists.filePath(month), lastList);
            marker.close();
            if (!named.contains(month) && exists(month) && sameHistory && !removeFile(lists.filePath(month), result))
                continue; // the marker stays with the file it speaks for
            QFile::remove(lists.filePath(name));
        } else {
            removeFile(lists.filePath(name), result); // built or restored under a hidden name
        }
    }
    // the removals on disk before anything is judged by them; a folder left as it was needs no flush
    if (removing)
        AtomicFile::syncDirectory(lists.path());

    QString folder;
    for (const QString &name : changed ? lists.entryList(QDir::Files, QDir::Name) : listed) {
        // the first listing holds links to nothing and other non-files too: they are not ours to move
        if (!monthName().match(name).hasMatch() || named.contains(name) || (!changed && !exists(name)))
            continue;
        if (folder.isEmpty())
            folder = freePath(lists.filePath(SetAsidePrefix + stamp()));
        const QString target = folder + u'/' + name;
        QString error;
        if (moveFile(lists.filePath(name), target, &error))
            result.setAside << Moved{lists.filePath(name), target};
        else
            result.notMoved << Moved{lists.filePath(name), error};
    }
    return result;
}

Result runAndTell(DataLink &data, Messages &messages)
{
    Result result = run(data);
    for (const QString &line : result.notes())
        messages.showMessage(line);
    return result;
}

} // namespace MonthListRecovery
