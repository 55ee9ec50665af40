#pragma once

#include "reports/PageFrame.h"

class QPagedPaintDevice;
struct ReportDocument;

// Draws a report on any paged device: a PDF file, a printer, the print preview. The same
// code draws all three. The document's page frame gives the device its paper and margins;
// a table document goes to the table part, a form document (payslips, a decree) to the form
// part, both measuring through one text cache for the whole run.
class ReportPainter
{
public:
    explicit ReportPainter(const ReportDocument &document);

    // Draws the pages of span, every page by default; returns the pages drawn. Throws
    // std::runtime_error when the device cannot be painted on.
    int paint(QPagedPaintDevice &device, const PageSpan &span = {}) const;

private:
    const ReportDocument &m_document;
};
