#include "reports/PageFrame.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

PageFrame::PageFrame(const ReportDocument::Page &page)
    : m_page(page)
{
}

QPageLayout PageFrame::layout() const
{
    const double margin = m_page.marginTwips / 20.0;
    const double top = m_page.topMarginTwips / 20.0;
    return QPageLayout(m_page.size, m_page.orientation, QMarginsF(margin, top, margin, margin), QPageLayout::Point);
}

void PageFrame::applyTo(QPagedPaintDevice &device) const
{
    if (!device.setPageLayout(layout()))
        device.setPageSize(m_page.size);
}

QRectF PageFrame::printable() const
{
    return layout().paintRect(QPageLayout::Point);
}

PointScale PageFrame::scaleOf(const QPagedPaintDevice &device)
{
    return PointScale{device.logicalDpiX() / 72.0};
}

QString PageFrame::pageCaption(const QString &label, int number)
{
    return label + QLatin1Char(' ') + QString::number(number);
}

void PageFrame::paint(QPagedPaintDevice &device, int pages, const std::function<void(QPainter &)> &prepare,
                      const std::function<void(QPainter &, int number)> &paintPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("the print device cannot be painted on");
    painter.setLayoutDirection(Qt::RightToLeft);
    if (prepare)
        prepare(painter);
    for (int number = 1; number <= std::max(pages, 1); ++number) {
        if (number > 1 && !device.newPage())
            throw std::runtime_error("the print device refused a new page");
        paintPage(painter, number);
    }
    if (!painter.end())
        throw std::runtime_error("the print device did not finish");
}
