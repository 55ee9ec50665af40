/*
 * Wraps SQLite's "unix" VFS in one registered as the default, and adds a hook on the atomic-file
 * steps, so a test can make one chosen operation fail. Opens, writes, truncates, syncs, deletes
 * and atomic-file steps each pass through fails while armed and are counted in order. failAt(n)
 * resets the count, and the n-th operation returns an error while every other one goes to the real
 * VFS. disarm stops counting and returns the total, and hit and hitWhere tell whether the chosen
 * operation was reached and which file it touched.
 */
#include "support/FaultInjection.h"

#include "storage/FaultPoints.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace FaultInjection {

namespace {

bool armed = false;
int failing = 0;   // the operation that fails, 1-based; 0 for none
// Counts every checked operation while armed, including those after the failing one, so disarm
// returns the full total.
int counted = 0;
// Set only when the chosen operation fails: its name and the file's base name.
QString where;

// True when this operation is the one that fails.
bool fails(const char *operation, const QString &path)
{
    // While disarmed, nothing is counted.
    if (!armed)
        return false;
    ++counted;
    // Only the n-th operation fails and later ones proceed, so each arming gives at most one
    // failure.
    if (counted != failing)
        return false;
    where = QLatin1String(operation) + u' ' + QFileInfo(path).fileName();
    return true;
}

sqlite3_vfs *real = nullptr;
// A copy of the real VFS with four functions replaced. It is static because SQLite keeps the
// pointer once it is registered.
sqlite3_vfs faulty;

// A file of the wrapping VFS: the real file's state follows it in the same allocation.
struct File
{
    // Kept first, so the sqlite3_file pointer SQLite passes in can be cast to File.
    sqlite3_file base;
    // Points just past the File struct, into the extra room that install adds to szOsFile.
    sqlite3_file *real;
    // Allocated in xOpen only when the real file has methods, and freed in xClose.
    QString *name;
};

File *self(sqlite3_file *file)
{
    return reinterpret_cast<File *>(file);
}

int xClose(sqlite3_file *file)
{
    // The real file is closed before the name is freed.
    const int rc = self(file)->real->pMethods->xClose(self(file)->real);
    delete self(file)->name;
    return rc;
}
// Reads are not counted and never fail.
int xRead(sqlite3_file *file, void *out, int amount, sqlite3_int64 offset)
{
    return self(file)->real->pMethods->xRead(self(file)->real, out, amount, offset);
}
int xWrite(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
{
    if (fails("xWrite", *self(file)->name))
        return SQLITE_FULL;
    return self(file)->real->pMethods->xWrite(self(file)->real, data, amount, offset);
}
int xTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    if (fails("xTruncate", *self(file)->name))
        return SQLITE_IOERR_TRUNCATE;
    return self(file)->real->pMethods->xTruncate(self(file)->real, size);
}
int xSync(sqlite3_file *file, int flags)
{
    if (fails("xSync", *self(file)->name))
        return SQLITE_IOERR_FSYNC;
    return self(file)->real->pMethods->xSync(self(file)->real, flags);
}
int xFileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return self(file)->real->pMethods->xFileSize(self(file)->real, size);
}
int xLock(sqlite3_file *file, int level)
{
    return self(file)->real->pMethods->xLock(self(file)->real, level);
}
int xUnlock(sqlite3_file *file, int level)
{
    return self(file)->real->pMethods->xUnlock(self(file)->real, level);
}
int xCheckReservedLock(sqlite3_file *file, int *out)
{
    return self(file)->real->pMethods->xCheckReservedLock(self(file)->real, out);
}
int xFileControl(sqlite3_file *file, int op, void *arg)
{
    return self(file)->real->pMethods->xFileControl(self(file)->real, op, arg);
}
int xSectorSize(sqlite3_file *file)
{
    return self(file)->real->pMethods->xSectorSize(self(file)->real);
}
int xDeviceCharacteristics(sqlite3_file *file)
{
    return self(file)->real->pMethods->xDeviceCharacteristics(self(file)->real);
}
int xShmMap(sqlite3_file *file, int region, int size, int extend, void volatile **out)
{
    return self(file)->real->pMethods->xShmMap(self(file)->real, region, size, extend, out);
}
int xShmLock(sqlite3_file *file, int offset, int n, int flags)
{
    return self(file)->real->pMethods->xShmLock(self(file)->real, offset, n, flags);
}
void xShmBarrier(sqlite3_file *file)
{
    self(file)->real->pMethods->xShmBarrier(self(file)->real);
}
int xShmUnmap(sqlite3_file *file, int deleteFlag)
{
    return self(file)->real->pMethods->xShmUnmap(self(file)->real, deleteFlag);
}
int xFetch(sqlite3_file *file, sqlite3_int64 offset, int amount, void **out)
{
    return self(file)->real->pMethods->xFetch(self(file)->real, offset, amount, out);
}
int xUnfetch(sqlite3_file *file, sqlite3_int64 offset, void *page)
{
    return self(file)->real->pMethods->xUnfetch(self(file)->real, offset, page);
}

// Version 3 of the table, so SQLite calls the shared-memory and fetch functions, which are
// forwarded as they are.
const sqlite3_io_methods methods = {3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock,
                                    xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics,
                                    xShmMap, xShmLock, xShmBarrier, xShmUnmap, xFetch, xUnfetch};

int xOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    File *wrapper = self(file);
    // A null pMethods makes SQLite skip xClose, which matters when the open fails before the real
    // file exists.
    wrapper->base.pMethods = nullptr;
    // SQLite passes a null name for temporary files.
    const QString path = name ? QString::fromUtf8(name) : QStringLiteral("(temporary)");
    // Counted before the real open, so a failing open leaves nothing opened.
    if (fails("xOpen", path))
        return SQLITE_CANTOPEN;
    wrapper->real = reinterpret_cast<sqlite3_file *>(wrapper + 1);
    // Here real is the VFS, while wrapper->real is the file it fills in.
    const int rc = real->xOpen(real, name, wrapper->real, flags, outFlags);
    // a real file with methods is closed through ours, also after a failed open
    if (wrapper->real->pMethods) {
        // The forwarded functions call the version-3 members of the real file unconditionally.
        if (wrapper->real->pMethods->iVersion < 3)
            qFatal("the default VFS's files are older than expected");
        wrapper->name = new QString(path);
        wrapper->base.pMethods = &methods;
    }
    // A failed real open with methods still gets ours, so SQLite closes it through xClose, which
    // frees the name.
    return rc;
}

int xDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    if (fails("xDelete", QString::fromUtf8(name)))
        return SQLITE_IOERR_DELETE;
    return real->xDelete(real, name, syncDir);
}

int xAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return real->xAccess(real, name, flags, out);
}

int xFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return real->xFullPathname(real, name, size, out);
}

// The atomic-file path's steps fail as a full disk (writes) or an I/O error.
int atomicStep(FaultPoints::Step step, const QString &path)
{
    // Indexed by the Step value, so this order must match the order of FaultPoints::Step.
    static const char *const names[] = {"create", "write", "sync", "rename"};
    // Returning 0 lets the step proceed.
    if (!fails(names[int(step)], path))
        return 0;
    // Create and write fail as a full disk (ENOSPC); sync and rename fail with EIO.
    return step == FaultPoints::Step::Write || step == FaultPoints::Step::Create ? ENOSPC : EIO;
}

} // namespace

void install()
{
    // Installing a second time does nothing.
    if (real)
        return;
    real = sqlite3_vfs_find("unix");
    if (!real)
        throw std::logic_error("no unix VFS");
    faulty = *real;
    faulty.zName = "dolvira-faults";
    // Each file gets room for the wrapper followed by the real VFS's own file state.
    faulty.szOsFile = int(sizeof(File)) + real->szOsFile;
    // Cleared before registering, because SQLite links registered VFSes through pNext.
    faulty.pNext = nullptr;
    faulty.xOpen = xOpen;
    faulty.xDelete = xDelete;
    faulty.xAccess = xAccess;
    faulty.xFullPathname = xFullPathname;
    // the rest (dlopen, randomness, time, system calls) pass straight to the real VFS's own
    // functions, which use the real VFS they were copied from only through pAppData
    if (sqlite3_vfs_register(&faulty, 1) != SQLITE_OK)
        throw std::logic_error("the fault VFS was not registered");
    FaultPoints::setHook(atomicStep);
}

void failAt(int n)
{
    // The count restarts, so failAt(3) fails the third operation counted from this call; failAt(0)
    // arms counting without any failure, since the count is already 1 at its first comparison.
    armed = true;
    failing = n;
    counted = 0;
    where.clear();
}

int disarm()
{
    // failing and where are kept, so hit and hitWhere still answer after disarming.
    armed = false;
    return counted;
}

bool hit()
{
    // With failAt(3) and only two operations counted, this is false: the chosen operation was
    // never reached.
    return failing > 0 && counted >= failing && !where.isEmpty();
}

QString hitWhere()
{
    return where;
}

} // namespace FaultInjection
