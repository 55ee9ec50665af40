/*
 * Wraps AtomicFile::replace so that an exception from the maker or from the replace itself becomes
 * a false result, with its message in *error when error is given.
 */
#include "reports/SavedReportFile.h"

#include "storage/AtomicFile.h"

#include <stdexcept>

namespace SavedReportFile {

bool replace(const QString &path, const std::function<void(const QString &temporary)> &make, QString *error)
{
    try {
        return AtomicFile::replace(path, [&](const QString &temporary) {
            make(temporary);
        }, error);
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}

} // namespace SavedReportFile
