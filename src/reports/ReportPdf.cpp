#include "reports/ReportPdf.h"

#include "reports/ReportPainter.h"
#include "storage/AtomicFile.h"

#include <QFile>
#include <QPdfWriter>
#include <stdexcept>

namespace ReportPdf {

bool write(const ReportDocument &document, const QString &path, QString *error, int *pages)
{
    int written = 0;
    try {
        const bool done = AtomicFile::replace(path, [&](const QString &temporary) {
            {
                QPdfWriter writer(temporary);
                writer.setResolution(600);
                writer.setCreator(QStringLiteral("Dolvira"));
                written = ReportPainter(document).paint(writer);
            }
            // a temporary file is private to its owner; a saved report is an ordinary file
            QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            if (!AtomicFile::syncFile(temporary))
                throw std::runtime_error("the report file could not be flushed");
        }, error);
        if (done && pages)
            *pages = written;
        return done;
    } catch (const std::exception &failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}

} // namespace ReportPdf
