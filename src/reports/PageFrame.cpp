/*
 * Converts a document page into a QPageLayout in points, applies it to a paged device, and paints
 * a span of pages with one painter. The requested span is first clamped to the pages that exist.
 */
#include "reports/PageFrame.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

PageSpan PageSpan::within(int pages) const
{
    PageSpan span;
    // Example: with pages = 5, a span of 0..9 becomes 1..5; with pages = 0 it becomes 1..1.
    span.last = std::max(pages, 1);
    span.first = std::clamp(first, 1, span.last);
    span.last = std::clamp(last, span.first, span.last);
    return span;
}

PageFrame::PageFrame(const ReportDocument::Page &page)
    : m_page(page)
{
}

QPageLayout PageFrame::layout() const
{
    // Dividing twips by 20 gives points, the unit the layout is built in.
    const double margin = m_page.marginTwips / 20.0;
    const double top = m_page.topMarginTwips / 20.0;
    return QPageLayout(m_page.size, m_page.orientation, QMarginsF(margin, top, margin, margin), QPageLayout::Point);
}

void PageFrame::applyTo(QPagedPaintDevice &device) const
{
    // If the device refuses the whole layout, at least the paper size is applied.
    if (!device.setPageLayout(layout()))
        device.setPageSize(m_page.size);
}

QRectF PageFrame::printable() const
{
    return layout().paintRect(QPageLayout::Point);
}

PointScale PageFrame::scaleOf(const QPagedPaintDevice &device)
{
    // This gives device units per point.
    return PointScale{device.logicalDpiX() / 72.0};
}

QString PageFrame::pageCaption(const QString &label, int number)
{
    return label + QLatin1Char(' ') + QString::number(number);
}

int PageFrame::paint(QPagedPaintDevice &device, int pages, const PageSpan &span, const std::function<void(QPainter &)> &prepare,
                     const std::function<void(QPainter &, int number)> &paintPage)
{
    const PageSpan painted = span.within(pages);
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("the print device cannot be painted on");
    painter.setLayoutDirection(Qt::RightToLeft);
    if (prepare)
        prepare(painter);
    for (int number = painted.first; number <= painted.last; ++number) {
        // newPage is called between pages only, never before the first one painted.
        if (number > painted.first && !device.newPage())
            throw std::runtime_error("the print device refused a new page");
        paintPage(painter, number);
    }
    if (!painter.end())
        throw std::runtime_error("the print device did not finish");
    // This is the number of pages actually painted, after clamping.
    return painted.count();
}
