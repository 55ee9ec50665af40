#include "reports/ReportPdf.h"

#include "reports/ReportPainter.h"
#include "reports/SavedReportFile.h"

#include <QPdfWriter>

namespace ReportPdf {

bool write(const ReportDocument &document, const QString &path, QString *error, int *pages)
{
    int written = 0;
    const bool done = SavedReportFile::replace(path, [&](const QString &temporary) {
        QPdfWriter writer(temporary);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Dolvira"));
        written = ReportPainter(document).paint(writer);
    }, error);
    if (done && pages)
        *pages = written;
    return done;
}

} // namespace ReportPdf
