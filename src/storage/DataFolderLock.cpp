#include "storage/DataFolderLock.h"

#include "common/Calendar.h"
#include "storage/StartupError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString programName()
{
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QStringLiteral("dolvira");
}

// pid, program, computer, start (seconds since 1970): the pid first, as QLockFile writes it.
QByteArray holderInfo()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + programName().toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + '\n';
}

// Who holds the folder, from what the holder wrote; empty when it has not written yet.
QString holderText(int fd)
{
    char buffer[512];
    const ssize_t size = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (size <= 0)
        return {};
    const QStringList lines = QString::fromUtf8(buffer, int(size)).split(u'\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || lines.size() < 4)
        return {};
    const QDateTime since = QDateTime::fromSecsSinceEpoch(lines.value(3).toLongLong());
    const Calendar::SolarDate day = Calendar::ComputeToday(since.date());
    return QStringLiteral("\nبرنامه %1 (شماره %2 روي رايانه %3) از %4 ساعت %5 آن را باز كرده است.")
        .arg(lines.value(1), QString::number(pid), lines.value(2),
             Calendar::FormatSolarDate(day.year, day.month, day.day).trimmed(), since.time().toString(QStringLiteral("HH:mm")));
}

} // namespace

DataFolderLock::DataFolderLock(const QString &lockFilePath)
    : m_path(lockFilePath)
{
}

DataFolderLock::~DataFolderLock()
{
    if (m_fd >= 0) {
        ::ftruncate(m_fd, 0); // the information is only true while the lock is held
        ::close(m_fd);        // releases the lock; the file stays
    }
}

void DataFolderLock::acquire()
{
    if (m_fd >= 0)
        return;
    // never truncated when opened: a refused program changes nothing
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EACCES || errno == EROFS || errno == EPERM)
            throw StartupError(QStringLiteral("پوشه اطلاعات برنامه فقط خواندني است و برنامه نميتواند در آن بنويسد."));
        throw StartupError(QStringLiteral("امكان استفاده از پوشه اطلاعات برنامه وجود ندارد."));
    }
    int taken;
    do
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        const bool held = errno == EWOULDBLOCK;
        const QString holder = held ? holderText(fd) : QString();
        ::close(fd);
        if (held)
            throw StartupError(QStringLiteral("برنامه دلويرا هم اكنون با همين پوشه اطلاعات در حال اجرا است.\nابتدا آن برنامه را ببنديد.")
                               + holder);
        throw StartupError(QStringLiteral("امكان استفاده از پوشه اطلاعات برنامه وجود ندارد."));
    }
    m_fd = fd;
    // information only: a failed write leaves the lock held all the same. Not flushed to the
    // disk: it is true only while this process lives, which the kernel's lock already tells,
    // and a flush here held every start up by a disk write.
    const QByteArray info = holderInfo();
    if (::ftruncate(fd, 0) == 0)
        (void)::pwrite(fd, info.constData(), size_t(info.size()), 0);
}
