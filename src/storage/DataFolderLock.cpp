#include "storage/DataFolderLock.h"

#include "storage/StartupError.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool nobodyHolds(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// What a killed run can leave that QLockFile never clears by itself: a lock file that names no
// process (killed between creating the file and writing itself into it), or a dead process's
// lock beside an empty removal lock (".rmlock", killed while clearing an older stale lock),
// which keeps QLockFile from removing the stale one. A live holder keeps an flock on the lock
// file while it runs: if nobody holds that, and no live process is named, nobody holds the folder.
bool leftByAKilledRun(QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application) && pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH))
        return false;
    if (!nobodyHolds(path))
        return false;
    const QString removal = path + QStringLiteral(".rmlock");
    if (QFile::exists(removal) && nobodyHolds(removal))
        QFile::remove(removal);
    return true;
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
