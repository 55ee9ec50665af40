#include "reports/SavedReportFile.h"

#include "storage/AtomicFile.h"

#include <QFile>
#include <stdexcept>

namespace SavedReportFile {

bool replace(const QString &path, const std::function<void(const QString &temporary)> &make, QString *error)
{
    try {
        return AtomicFile::replace(path, [&](const QString &temporary) {
            make(temporary);
            // a temporary file is private to its owner; a saved report is an ordinary file
            QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            if (!AtomicFile::syncFile(temporary))
                throw std::runtime_error("the report file could not be flushed");
        }, error);
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}

} // namespace SavedReportFile
