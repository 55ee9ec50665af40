/*
 * Sends a document with a form to the form painter and any other to the table painter, after its
 * page frame sets up the device.
 */
#include "reports/ReportPainter.h"

#include "reports/PageFrame.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFormPainter.h"
#include "reports/ReportTablePainter.h"
#include "reports/TextCache.h"

ReportPainter::ReportPainter(const ReportDocument &document)
    : m_document(document)
{
}

int ReportPainter::paint(QPagedPaintDevice &device, const PageSpan &span) const
{
    PageFrame(m_document.page).applyTo(device);
    TextCache cache;
    if (m_document.form)
        return ReportFormPainter(m_document).paint(device, cache, span);
    return ReportTablePainter(m_document).paint(device, cache, span);
}
