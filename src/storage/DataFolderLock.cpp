#include "storage/DataFolderLock.h"

#include "storage/StartupError.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A lock file that names no process is what a run killed between creating the file and writing
// its process into it leaves. QLockFile never takes such a file for stale, so the data folder
// would stay locked for good. Its holder also keeps an flock on it while it runs: if nobody holds
// that, nobody holds the folder.
bool leftByAKilledRun(QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

} // namespace

DataFolderLock::DataFolderLock(const QString &lockFilePath)
    : m_lock(std::make_unique<QLockFile>(lockFilePath)), m_path(lockFilePath)
{
    m_lock->setStaleLockTime(0); // stale only when its process is gone
}

void DataFolderLock::acquire()
{
    if (m_lock->tryLock(0))
        return;
    if (m_lock->error() == QLockFile::LockFailedError && leftByAKilledRun(*m_lock, m_path) && m_lock->removeStaleLockFile()
        && m_lock->tryLock(0))
        return;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        throw StartupError(QStringLiteral("برنامه دلويرا هم اكنون با همين پوشه اطلاعات در حال اجرا است.\nابتدا آن برنامه را ببنديد."));
    case QLockFile::PermissionError:
        throw StartupError(QStringLiteral("پوشه اطلاعات برنامه فقط خواندني است و برنامه نميتواند در آن بنويسد."));
    default:
        throw StartupError(QStringLiteral("امكان استفاده از پوشه اطلاعات برنامه وجود ندارد."));
    }
}

bool DataFolderLock::isHeld() const
{
    return m_lock->isLocked();
}
