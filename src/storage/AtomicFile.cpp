#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

// A temporary file beside the target, completed by fill, then renamed over the target.
bool replaceWith(const QString &target, QString *error, const std::function<bool(QTemporaryFile &)> &fill)
{
    const QFileInfo info(target);
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open() || !fill(temp)) {
        if (error)
            *error = temp.errorString();
        return false;
    }
    // rename(2) replaces the target in one step
    if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    temp.setAutoRemove(false);
    syncDirectory(info.absolutePath());
    return true;
}

bool writeWith(const QString &target, QString *error, const std::function<bool(QFile &)> &fill)
{
    return replaceWith(target, error, [&fill](QTemporaryFile &temp) {
        return fill(temp) && temp.flush() && ::fsync(temp.handle()) == 0;
    });
}

} // namespace

bool copy(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    return writeWith(target, error, [&in](QFile &out) {
        QByteArray block;
        while (!(block = in.read(1 << 20)).isEmpty())
            if (out.write(block) != block.size())
                return false;
        return in.error() == QFile::NoError;
    });
}

bool write(const QString &target, const QByteArray &content, QString *error)
{
    return writeWith(target, error, [&content](QFile &out) { return out.write(content) == content.size(); });
}

bool replace(const QString &target, const std::function<void(const QString &path)> &make, QString *error)
{
    return replaceWith(target, error, [&make](QTemporaryFile &temp) {
        temp.close(); // the file stays until temp is destroyed
        make(temp.fileName());
        return true;
    });
}

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

void syncDirectory(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace AtomicFile
