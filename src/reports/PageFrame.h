#pragma once

#include "reports/ReportDocument.h"

#include <QPageLayout>
#include <QRectF>
#include <functional>
#include <limits>

class QPagedPaintDevice;
class QPainter;

// Positions are worked out in points and drawn in the device's own units.
struct PointScale
{
    double unit = 1;   // device units per point

    QRectF device(double x, double y, double w, double h) const { return {x * unit, y * unit, w * unit, h * unit}; }
    QRectF device(const QRectF &points) const { return device(points.x(), points.y(), points.width(), points.height()); }
};

// A run of a printout's pages, numbered from 1; every page unless narrowed. Parts of one long
// printout can so be written apart (on several threads), each page as the whole would have it.
struct PageSpan
{
    int first = 1;
    int last = std::numeric_limits<int>::max();

    // The span inside a printout of `pages` pages: at least one page, as a printout always has.
    PageSpan within(int pages) const;
    int count() const { return last - first + 1; }
};

// The page every printout stands on: the paper, its orientation and margins, and the run of
// numbered pages a part paints one by one. The table and the form parts both print through it,
// so a PDF, a printer and the preview get the same pages from either.
class PageFrame
{
public:
    explicit PageFrame(const ReportDocument::Page &page);

    QPageLayout layout() const;
    // Gives the device the paper, orientation and margins; the paper alone when it refuses them.
    void applyTo(QPagedPaintDevice &device) const;
    // The area inside the margins, in points.
    QRectF printable() const;
    // The scale from points to the units of a device.
    static PointScale scaleOf(const QPagedPaintDevice &device);
    // "صفحه: 3"
    static QString pageCaption(const QString &label, int number);

    // Opens a painter on a device already given its layout, right to left, and paints the pages
    // of `span` among `pages` (at least one) through paintPage(painter, page number from 1), a
    // new page before every page but the first; returns the pages painted. Throws
    // std::runtime_error when the device cannot be painted on, refuses a page or does not finish.
    static int paint(QPagedPaintDevice &device, int pages, const PageSpan &span, const std::function<void(QPainter &)> &prepare,
                     const std::function<void(QPainter &, int number)> &paintPage);

private:
    ReportDocument::Page m_page;
};
