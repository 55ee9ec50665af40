#include "backup/HardDiskCopy.h"

#include "backup/BackupFailure.h"
#include "backup/BackupFileCheck.h"
#include "backup/BackupTexts.h"
#include "storage/AtomicFile.h"
#include "storage/DataLink.h"
#include "storage/Database.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace HardDiskCopy {

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The replaced live file stays beside it: a hard link costs no copy and keeps the live name
// filled all the time; where links are not possible, a copy.
bool keepBeside(const QString &live, const QString &kept, QString *error)
{
    QFile::remove(kept);
    if (::link(encoded(live).constData(), encoded(kept).constData()) == 0)
        return true;
    return AtomicFile::copy(live, kept, error);
}

void copyWithProgress(QFile &in, QFile &out, const Progress &progress)
{
    const qint64 total = in.size();
    qint64 done = 0;
    QByteArray block;
    while (!(block = in.read(1 << 20)).isEmpty()) {
        if (out.write(block) != block.size())
            throw BackupFailure(BackupTexts::RestoreFailed.arg(out.errorString()));
        done += block.size();
        if (progress)
            progress(done, total);
    }
    if (in.error() != QFile::NoError)
        throw BackupFailure(BackupTexts::RestoreFailed.arg(in.errorString()));
    if (!out.flush() || ::fsync(out.handle()) != 0)
        throw BackupFailure(BackupTexts::RestoreFailed.arg(out.errorString()));
}

} // namespace

void backup(Database &source, const QString &target, BackupItem::Kind kind, const Progress &progress)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw BackupFailure(BackupTexts::BackupFailed.arg(QFileInfo(target).absolutePath()));
    QString error;
    bool replaced = false;
    try {
        replaced = AtomicFile::replace(target, [&](const QString &path) {
            {
                Database copy(path, Database::Mode::ReadWrite);
                source.copyInto(copy, [&progress](int done, int total) {
                    if (progress)
                        progress(done, total);
                });
            }
            const QString problem = BackupFileCheck::problemFor(path, kind);
            if (!problem.isEmpty())
                throw BackupFailure(BackupTexts::BackupFailed.arg(problem));
        }, &error);
    } catch (const StorageError &failure) {
        throw BackupFailure(BackupTexts::BackupFailed.arg(failure.message()));
    }
    if (!replaced)
        throw BackupFailure(BackupTexts::BackupFailed.arg(error + QStringLiteral(":\n") + target));
}

void backupFile(const QString &live, const QString &target, BackupItem::Kind kind, const Progress &progress)
{
    if (!QFileInfo(live).isFile())
        throw BackupFailure(BackupTexts::LiveMissing.arg(live));
    try {
        Database source(live, Database::Mode::ReadOnly);
        backup(source, target, kind, progress);
    } catch (const StorageError &failure) {
        throw BackupFailure(BackupTexts::BackupFailed.arg(failure.message()));
    }
}

QString keptBeforeRestore(const QString &live)
{
    return live + QStringLiteral(".before-restore");
}

void restore(const QString &from, const QString &live, BackupItem::Kind kind, DataLink *link, const Progress &progress)
{
    if (!QFileInfo(from).isFile())
        throw BackupFailure(BackupTexts::NoBackup + QStringLiteral(":\n") + from);
    const QString problem = BackupFileCheck::problemFor(from, kind);
    if (!problem.isEmpty())
        throw BackupFailure(problem + BackupTexts::LiveUntouched);

    const QFileInfo liveInfo(live);
    const QString folder = liveInfo.absolutePath();
    // what a restore killed earlier left behind
    const QString tempPrefix = u'.' + liveInfo.fileName() + QStringLiteral(".restore-");
    for (const QString &left : QDir(folder).entryList({tempPrefix + u'*'}, QDir::Files | QDir::Hidden))
        QFile::remove(folder + u'/' + left);

    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw BackupFailure(BackupTexts::RestoreFailed.arg(in.errorString() + QStringLiteral(":\n") + from));
    QTemporaryFile copy(folder + u'/' + tempPrefix + QStringLiteral("XXXXXX"));
    if (!copy.open())
        throw BackupFailure(BackupTexts::RestoreFailed.arg(copy.errorString() + QStringLiteral(":\n") + folder));
    copyWithProgress(in, copy, progress);
    copy.close();
    const QString copied = BackupFileCheck::problemFor(copy.fileName(), kind);
    if (!copied.isEmpty())
        throw BackupFailure(BackupTexts::RestoreFailed.arg(copied));

    if (link)
        link->close();
    auto reopen = [link] {
        if (link)
            link->open();
    };
    const QString kept = keptBeforeRestore(live);
    QString error;
    if (liveInfo.exists() && !keepBeside(live, kept, &error)) {
        reopen();
        throw BackupFailure(BackupTexts::RestoreFailed.arg(error + QStringLiteral(":\n") + kept));
    }
    if (::rename(encoded(copy.fileName()).constData(), encoded(live).constData()) != 0) {
        error = systemError();
        reopen();
        throw BackupFailure(BackupTexts::RestoreFailed.arg(error + QStringLiteral(":\n") + live));
    }
    copy.setAutoRemove(false);
    AtomicFile::syncDirectory(folder);
    try {
        reopen();
    } catch (const StartupError &failure) {
        // the restored file does not open as the program's: the replaced one goes back
        ::rename(encoded(kept).constData(), encoded(live).constData());
        AtomicFile::syncDirectory(folder);
        reopen();
        throw BackupFailure(BackupTexts::RestoreFailed.arg(failure.text()));
    }
}

} // namespace HardDiskCopy
