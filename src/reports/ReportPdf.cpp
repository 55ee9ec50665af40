#include "reports/ReportPdf.h"

#include "reports/PdfBaseLetters.h"
#include "reports/ReportPainter.h"
#include "reports/SavedReportFile.h"

#include <QPdfWriter>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Qt's PDF writer takes two fresh 16 MB buffers and a compressor for every page it finishes.
// glibc maps blocks that size from the kernel and unmaps them when they are freed, so every
// page mapped, faulted in and unmapped them anew: a fifth of the time of a long file. While a
// file is written such blocks come from the heap and stay there; they go back when it is done.
class FreedMemoryKept
{
public:
    FreedMemoryKept()
    {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);   // glibc's largest
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    }
    ~FreedMemoryKept()
    {
#ifdef __GLIBC__
        // glibc's defaults
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        malloc_trim(0);
#endif
    }
    FreedMemoryKept(const FreedMemoryKept &) = delete;
    FreedMemoryKept &operator=(const FreedMemoryKept &) = delete;
};

} // namespace

namespace ReportPdf {

bool write(const ReportDocument &document, const QString &path, QString *error, int *pages)
{
    int written = 0;
    const FreedMemoryKept kept;
    const bool done = SavedReportFile::replace(path, [&](const QString &temporary) {
        {
            QPdfWriter writer(temporary);
            writer.setResolution(600);
            writer.setCreator(QStringLiteral("Dolvira"));
            written = ReportPainter(document).paint(writer);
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
