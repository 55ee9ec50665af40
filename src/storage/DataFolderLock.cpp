#include "storage/DataFolderLock.h"

#include "storage/StartupError.h"

DataFolderLock::DataFolderLock(const QString &lockFilePath)
    : m_lock(std::make_unique<QLockFile>(lockFilePath))
{
    m_lock->setStaleLockTime(0); // stale only when its process is gone
}

void DataFolderLock::acquire()
{
    if (m_lock->tryLock(0))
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
