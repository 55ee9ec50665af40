#include "reports/ReportPdf.h"

#include "reports/PdfBaseLetters.h"
#include "reports/ReportPainter.h"
#include "reports/SavedReportFile.h"

#include <QPdfWriter>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ReportPdf {

void keepFreedMemory()
{
#ifdef __GLIBC__
    // Both together: measured, the trim threshold alone saves half the page faults and the
    // map threshold alone (which also stops glibc's own sliding of it) adds to them.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);   // glibc's largest
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

bool write(const ReportDocument &document, const QString &path, QString *error, int *pages, const PageSpan &span)
{
    int written = 0;
    const bool done = SavedReportFile::replace(path, [&](const QString &temporary) {
        {
            QPdfWriter writer(temporary);
            writer.setResolution(600);
            writer.setCreator(QStringLiteral("Dolvira"));
            written = ReportPainter(document).paint(writer, span);
        }
        // copied or searched text gives the letters as typed, not their joined forms
        QString why;
        switch (PdfBaseLetters::rewrite(temporary, &why)) {
        case PdfBaseLetters::Outcome::Rewritten:
            break;
        case PdfBaseLetters::Outcome::LeftAsWritten:
            // a Qt that lays its files out otherwise still prints; only copied text keeps the joined forms
            qWarning("printout: the PDF's text map was left as written: %s", qPrintable(why));
            break;
        case PdfBaseLetters::Outcome::Failed:
            throw std::runtime_error(why.toStdString());
        }
    }, error);
    if (done && pages)
        *pages = written;
    return done;
}

} // namespace ReportPdf
