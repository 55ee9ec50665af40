#include "storage/AtomicFile.h"

#include "storage/FaultPoints.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

using FaultPoints::Step;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString reason(int code)
{
    return QString::fromLocal8Bit(strerror(code));
}

// Sets *error to the reason of a failed system call (errno) and returns false.
bool failed(QString *error, int code = errno)
{
    if (error)
        *error = reason(code);
    return false;
}

// A system call that a test may make fail: false with errno set when it did not succeed.
bool allowed(Step step, const QString &path)
{
    const int code = FaultPoints::check(step, path);
    if (code != 0)
        errno = code;
    return code == 0;
}

int closeKeepingErrno(int fd)
{
    const int saved = errno;
    const int result = ::close(fd);
    errno = saved;
    return result;
}

// Writes all of data, retrying short writes.
bool writeAll(int fd, const char *data, qint64 size, const QString &path)
{
    while (size > 0) {
        if (!allowed(Step::Write, path))
            return false;
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool syncDescriptor(int fd, const QString &path)
{
    return allowed(Step::Sync, path) && ::fsync(fd) == 0;
}

// The hidden file beside target that will replace it, created empty with the mode the
// target has (or the usual one for a new file). Returns its descriptor, or -1 with errno.
int createBeside(const QString &target, QString &hidden)
{
    const QFileInfo info(target);
    const QString prefix = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
    struct stat existing{};
    const bool replacing = ::stat(encoded(target).constData(), &existing) == 0;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        if (!allowed(Step::Create, name))
            return -1;
        const int fd = ::open(encoded(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        if (replacing && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            closeKeepingErrno(fd);
            ::unlink(encoded(name).constData());
            return -1;
        }
        hidden = name;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// Renames the finished hidden file over target; on failure the hidden file goes.
bool renameOver(const QString &hidden, const QString &target, QString *error)
{
    if (!allowed(Step::Rename, target) || ::rename(encoded(hidden).constData(), encoded(target).constData()) != 0) {
        const int code = errno;
        ::unlink(encoded(hidden).constData());
        return failed(error, code);
    }
    syncDirectory(QFileInfo(target).absolutePath());
    return true;
}

// Streams source into the open descriptor and flushes it.
bool copyInto(const QString &source, int out, const QString &outPath, const Progress &progress, QString *error)
{
    const int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failed(error);
    struct stat info{};
    const qint64 total = ::fstat(in, &info) == 0 ? qint64(info.st_size) : 0;
    qint64 done = 0;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, block.data(), size_t(block.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(in);
            return failed(error, code);
        }
        if (got == 0)
            break;
        if (!writeAll(out, block.constData(), got, outPath)) {
            const int code = errno;
            ::close(in);
            return failed(error, code);
        }
        done += got;
        if (progress)
            progress(done, total);
    }
    ::close(in);
    return syncDescriptor(out, outPath) || failed(error);
}

// Fills a new hidden file through its descriptor, then renames it over target.
bool replaceThrough(const QString &target, QString *error, const std::function<bool(int fd, const QString &path, QString *error)> &fill)
{
    QString hidden;
    const int fd = createBeside(target, hidden);
    if (fd < 0)
        return failed(error);
    const bool filled = fill(fd, hidden, error);
    if (::close(fd) != 0 && filled) {
        const int code = errno;
        ::unlink(encoded(hidden).constData());
        return failed(error, code);
    }
    if (!filled) {
        ::unlink(encoded(hidden).constData());
        return false;
    }
    return renameOver(hidden, target, error);
}

} // namespace

bool copy(const QString &source, const QString &target, QString *error)
{
    return copy(source, target, Progress(), error);
}

bool copy(const QString &source, const QString &target, const Progress &progress, QString *error)
{
    return replaceThrough(target, error, [&](int fd, const QString &path, QString *why) {
        return copyInto(source, fd, path, progress, why);
    });
}

bool write(const QString &target, const QByteArray &content, QString *error)
{
    return replaceThrough(target, error, [&](int fd, const QString &path, QString *why) {
        return (writeAll(fd, content.constData(), content.size(), path) && syncDescriptor(fd, path)) || failed(why);
    });
}

// The hidden file a make step filled, with what a database writer may have left beside it
// (a journal whose removal failed): all of it this run's own.
static void discardMade(const QString &hidden)
{
    for (const char *side : {"", "-journal", "-wal", "-shm"})
        ::unlink(encoded(hidden + QLatin1String(side)).constData());
}

bool replace(const QString &target, const std::function<void(const QString &path)> &make, QString *error)
{
    QString hidden;
    const int fd = createBeside(target, hidden);
    if (fd < 0)
        return failed(error);
    // closed before make: another writer's locks on the file must not meet this descriptor
    ::close(fd);
    try {
        make(hidden);
    } catch (...) {
        discardMade(hidden);
        throw;
    }
    const int synced = ::open(encoded(hidden).constData(), O_RDWR | O_CLOEXEC);
    if (synced < 0 || !syncDescriptor(synced, hidden)) {
        const int code = errno;
        if (synced >= 0)
            ::close(synced);
        discardMade(hidden);
        return failed(error, code);
    }
    ::close(synced);
    return renameOver(hidden, target, error);
}

bool copyContent(const QString &source, const QString &path, const Progress &progress, QString *error)
{
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(error);
    const bool copied = copyInto(source, fd, path, progress, error);
    if (::close(fd) != 0 && copied)
        return failed(error);
    return copied;
}

bool rename(const QString &from, const QString &to, QString *error)
{
    if (!allowed(Step::Rename, to) || ::rename(encoded(from).constData(), encoded(to).constData()) != 0)
        return failed(error);
    syncDirectory(QFileInfo(to).absolutePath());
    return true;
}

bool syncFile(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = syncDescriptor(fd, path);
    closeKeepingErrno(fd);
    return synced;
}

void syncDirectory(const QString &dir)
{
    const int fd = ::open(encoded(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace AtomicFile
