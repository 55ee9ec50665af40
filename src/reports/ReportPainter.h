#pragma once

#include "reports/ReportDocument.h"
#include "reports/ReportPagination.h"

#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// Draws a report on any paged device: a PDF file, a printer, the print preview. The same
// code draws all three; positions are worked out in points and converted to the device.
class ReportPainter
{
public:
    explicit ReportPainter(const ReportDocument &document);

    // Gives the device the document's paper, orientation and margins.
    static void applyPageLayout(QPagedPaintDevice &device, const ReportDocument &document);
    ReportPagination::Heights heights(double contentHeight) const;
    // Draws every page; throws std::runtime_error when the device cannot be painted on.
    int paint(QPagedPaintDevice &device) const;

private:
    struct Frame;
    void paintPageHeader(QPainter &painter, const Frame &frame, int pageNumber, double &y) const;
    void paintColumnHeads(QPainter &painter, const Frame &frame, double &y) const;
    void paintRow(QPainter &painter, const Frame &frame, const ReportDocument::Row &row, double &y) const;
    void paintReportFooter(QPainter &painter, const Frame &frame, double &y) const;
    void paintCell(QPainter &painter, const Frame &frame, const QRectF &rect, const QStringList &lines, bool numeric) const;

    const ReportDocument &m_document;
    std::vector<QStringList> m_totals;
};
