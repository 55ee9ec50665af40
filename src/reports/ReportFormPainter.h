#pragma once

#include "reports/PageFrame.h"
#include "reports/ReportForm.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class TextCache;
struct ReportDocument;

// The form part of a printout: as many whole bands on a page as fit, never one split
// across pages. ReportPainter hands it every document with a form, so a PDF, a printer and
// the preview all draw them with this code.
class ReportFormPainter
{
public:
    explicit ReportFormPainter(const ReportDocument &document);

    // Whole bands on a page of this printable height (points); at least one.
    static int bandsPerPage(const ReportForm &form, double contentHeight);
    // Draws the pages of span (every page by default) on a device already given its page
    // layout; returns the pages drawn. Throws std::runtime_error when the device cannot be
    // painted on.
    int paint(QPagedPaintDevice &device, TextCache &cache, const PageSpan &span = {}) const;

private:
    struct Frame;
    void layOutIdentity(QPainter &painter, Frame &frame, double width) const;
    void paintBand(QPainter &painter, const Frame &frame, const std::vector<QString> &values, double top) const;
    double paintLine(QPainter &painter, const Frame &frame, const ReportForm::Line &line,
                     const std::vector<QString> &values, double right, double width, double y) const;
    void paintCounterfoil(QPainter &painter, const Frame &frame, const std::vector<QString> &values,
                          const QRectF &strip) const;

    const ReportDocument &m_document;
    const ReportForm &m_form;
};
