/*
 * Maps errno values and SQLite result codes onto one fixed set of Persian cause texts. The
 * system's own message is appended after the cause, so both failure sources read alike to the
 * clerk.
 */
#include "storage/FailureCause.h"

#include "storage/StorageError.h"

#include <cerrno>
#include <cstring>

namespace FailureCause {

namespace {

QString joined(const QString &what, const QString &system, const QString &path)
{
    // The layout is the cause, then ":" and the path on a new line, then the system text in
    // parentheses on a last line; empty parts are left out.
    QString text = what;
    if (!path.isEmpty())
        text += QStringLiteral(":\n") + path;
    if (!system.isEmpty())
        text += QStringLiteral("\n(") + system + u')';
    return text;
}

} // namespace

QString ofErrno(int error, const QString &path)
{
    QString what;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        what = DiskFull;
        break;
    case EROFS:
        what = ReadOnly;
        break;
    case EACCES:
    case EPERM:
        what = NotAllowed;
        break;
    case ENOENT:
    case ENOTDIR:
        what = NoSuchPlace;
        break;
    case EIO:
        what = DiskError;
        break;
    case EFBIG:
        what = TooLarge;
        break;
    case EBUSY:
    case ETXTBSY:
        what = InUse;
        break;
    default:
        what = Other;
    }
    // An error of 0 adds no system text.
    return joined(what, error ? QString::fromLocal8Bit(strerror(error)) : QString(), path);
}

QString ofStorage(const StorageError &error)
{
    QString what;
    // The low byte is SQLite's primary result code, so extended codes such as the IOERR variants
    // fall into their primary case.
    switch (error.code() & 0xff) {
    case 13: // SQLITE_FULL
        what = DiskFull;
        break;
    case 8: // SQLITE_READONLY
        what = ReadOnly;
        break;
    case 3: // SQLITE_PERM
    case 23: // SQLITE_AUTH
        what = NotAllowed;
        break;
    case 14: // SQLITE_CANTOPEN
        what = NoSuchPlace;
        break;
    case 10: // SQLITE_IOERR
        what = DiskError;
        break;
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        what = InUse;
        break;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        what = Damaged;
        break;
    default:
        what = Other;
    }
    // StorageError carries no path, so only its message is appended.
    return joined(what, error.message(), {});
}

} // namespace FailureCause
