#include "reports/ReportPainter.h"

#include "reports/ReportFormPainter.h"
#include "reports/ReportTotals.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <stdexcept>

namespace {

// Sizes in points.
constexpr double BodyFont = 8;
constexpr double LineHeight = 11;
constexpr double CellPadding = 2;
constexpr double BrandHeight = 54;      // letterhead, organisation, title and period
constexpr double CaptionHeight = 12;
constexpr double GroupHeadHeight = 13;
constexpr double SignatureHeight = 40;
constexpr double MinimumTextScale = 0.7;   // the smallest a too-wide text is set before it is cut

QFont reportFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QStringList texts(const ReportDocument::Cell &cell)
{
    QStringList lines;
    for (const ReportValue &value : cell)
        lines << value.text;
    return lines;
}

// A lone title too wide for its column is broken between two words onto a second line, at
// the space that leaves the wider half narrowest, rather than set smaller and cut.
QStringList brokenTitle(const QString &title, double width, const QFontMetricsF &metrics)
{
    if (metrics.horizontalAdvance(title) <= width)
        return {title};
    QStringList best{title};
    double bestWidth = metrics.horizontalAdvance(title);
    for (qsizetype space = title.indexOf(u' '); space > 0; space = title.indexOf(u' ', space + 1)) {
        const QString first = title.left(space).trimmed(), second = title.mid(space + 1).trimmed();
        const double wider = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (!first.isEmpty() && !second.isEmpty() && wider < bestWidth) {
            best = {first, second};
            bestWidth = wider;
        }
    }
    return best;
}

} // namespace

// Where things go on a page: device units per point and the column edges, right to left.
struct ReportPainter::Frame
{
    double unit = 1;          // device units per point
    double width = 0;         // printable width in points
    double right = 0;         // the right-hand edge of the report, in points
    std::vector<double> columnRight;   // each column's right-hand edge
    std::vector<double> columnWidth;

    QRectF device(double x, double y, double w, double h) const { return {x * unit, y * unit, w * unit, h * unit}; }
    QRectF column(int index, double y, double h) const
    {
        return device(columnRight[size_t(index)] - columnWidth[size_t(index)], y, columnWidth[size_t(index)], h);
    }
};

ReportPainter::ReportPainter(const ReportDocument &document)
    : m_document(document)
    , m_totals(ReportTotals::columnTotals(document))
{
}

void ReportPainter::applyPageLayout(QPagedPaintDevice &device, const ReportDocument &document)
{
    const double margin = document.page.marginTwips / 20.0;
    const double top = document.page.topMarginTwips / 20.0;
    QPageLayout layout(document.page.size, document.page.orientation, QMarginsF(margin, top, margin, margin),
                       QPageLayout::Point);
    if (!device.setPageLayout(layout))
        device.setPageSize(document.page.size);
}

ReportPagination::Heights ReportPainter::heights(double contentHeight) const
{
    const double band = std::max(m_document.depth, 1) * LineHeight + 2 * CellPadding;
    ReportPagination::Heights heights;
    heights.content = contentHeight;
    const double groups = m_document.groups.empty() ? 0 : GroupHeadHeight;
    heights.pageHeader = BrandHeight + CaptionHeight + groups + band;
    heights.pageFooter = 0;
    heights.row = band;
    heights.reportFooter = band + m_document.endTotals.size() * CaptionHeight
        + (m_document.signatories.empty() ? 0 : SignatureHeight);
    return heights;
}

int ReportPainter::paint(QPagedPaintDevice &device) const
{
    applyPageLayout(device, m_document);
    if (m_document.form)
        return ReportFormPainter(m_document).paint(device);
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("the print device cannot be painted on");
    const QPageLayout layout = device.pageLayout();
    const QRectF paintRect = layout.paintRect(QPageLayout::Point);
    const double unit = device.logicalDpiX() / 72.0;

    Frame frame;
    frame.unit = unit;
    frame.width = paintRect.width();
    // The painter's origin is the corner of the printable area, inside the margins.
    const double left = 0;
    const double top = 0;
    double reportWidth = frame.width;
    if (m_document.page.widthTwips > 0)
        reportWidth = std::min(frame.width, m_document.page.widthTwips / 20.0);
    frame.right = left + frame.width;
    // the heading, captions, totals and signatures span the table, not the whole paper
    frame.width = reportWidth;
    int totalTwips = 0;
    for (const ReportColumn &column : m_document.columns)
        totalTwips += std::max(column.widthTwips, 1);
    double edge = frame.right;
    for (const ReportColumn &column : m_document.columns) {
        const double width = totalTwips > 0 ? reportWidth * std::max(column.widthTwips, 1) / totalTwips : 0;
        frame.columnRight.push_back(edge);
        frame.columnWidth.push_back(width);
        edge -= width;
    }

    const std::vector<ReportPagination::Page> pages
        = ReportPagination::paginate(int(m_document.rows.size()), heights(paintRect.height()));
    painter.setLayoutDirection(Qt::RightToLeft);
    QPen pen(Qt::black);
    pen.setWidthF(0.5 * unit);
    painter.setPen(pen);
    for (size_t index = 0; index < pages.size(); ++index) {
        if (index > 0 && !device.newPage())
            throw std::runtime_error("the print device refused a new page");
        double y = top;
        paintPageHeader(painter, frame, int(index) + 1, y);
        paintColumnHeads(painter, frame, y);
        const ReportPagination::Page &page = pages[index];
        for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row)
            paintRow(painter, frame, m_document.rows[size_t(row)], y);
        if (page.reportFooter)
            paintReportFooter(painter, frame, y);
    }
    if (!painter.end())
        throw std::runtime_error("the print device did not finish");
    return int(pages.size());
}

void ReportPainter::paintPageHeader(QPainter &painter, const Frame &frame, int pageNumber, double &y) const
{
    const double left = frame.right - frame.width;
    if (!m_document.picture.isNull()) {
        const QRectF target = frame.device(frame.right - 60, y, 60, BrandHeight - 4);
        const QSizeF fitted = QSizeF(m_document.picture.size()).scaled(target.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(target.right() - fitted.width(), target.top(), fitted.width(), fitted.height()),
                          m_document.picture);
    }
    QTextOption centred(Qt::AlignCenter);
    centred.setTextDirection(Qt::RightToLeft);
    painter.setFont(reportFont(12, true));
    painter.drawText(frame.device(left, y, frame.width, 18), m_document.organisation, centred);
    painter.setFont(reportFont(11, true));
    painter.drawText(frame.device(left, y + 18, frame.width, 18), m_document.title, centred);
    painter.setFont(reportFont(9));
    painter.drawText(frame.device(left, y + 36, frame.width, 16), m_document.period, centred);
    y += BrandHeight;

    // Captions from the right; the page number at the left.
    QTextOption atRight(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    atRight.setTextDirection(Qt::RightToLeft);
    QString line;
    for (const ReportDocument::Caption &caption : m_document.captions)
        line += caption.label + QLatin1Char(' ') + caption.value + QStringLiteral("     ");
    painter.setFont(reportFont(BodyFont));
    painter.drawText(frame.device(left, y, frame.width, CaptionHeight), line.trimmed(), atRight);
    QTextOption atLeft(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    atLeft.setTextDirection(Qt::RightToLeft);
    painter.drawText(frame.device(left, y, frame.width / 3, CaptionHeight),
                     m_document.pageLabel + QLatin1Char(' ') + QString::number(pageNumber), atLeft);
    y += CaptionHeight;
}

void ReportPainter::paintColumnHeads(QPainter &painter, const Frame &frame, double &y) const
{
    painter.setFont(reportFont(BodyFont, true));
    if (!m_document.groups.empty()) {
        QTextOption centred(Qt::AlignCenter);
        centred.setTextDirection(Qt::RightToLeft);
        for (const ReportColumnGroup &group : m_document.groups) {
            if (group.firstColumn < 0 || group.lastColumn >= int(m_document.columns.size())
                || group.firstColumn > group.lastColumn)
                continue;
            const double right = frame.columnRight[size_t(group.firstColumn)];
            const double leftEdge = frame.columnRight[size_t(group.lastColumn)] - frame.columnWidth[size_t(group.lastColumn)];
            const QRectF rect = frame.device(leftEdge, y, right - leftEdge, GroupHeadHeight);
            painter.drawRect(rect);
            painter.drawText(rect, group.caption, centred);
        }
        y += GroupHeadHeight;
    }
    const double band = std::max(m_document.depth, 1) * LineHeight + 2 * CellPadding;
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (size_t column = 0; column < m_document.columns.size(); ++column) {
        const QRectF rect = frame.column(int(column), y, band);
        painter.drawRect(rect);
        // stacked titles keep one line each, level with their values
        QStringList titles = m_document.columns[column].titles;
        if (titles.size() == 1 && m_document.depth > 1)
            titles = brokenTitle(titles.front(), rect.width() - 2 * CellPadding * frame.unit, metrics);
        paintCell(painter, frame, rect, titles, false);
    }
    y += band;
    painter.setFont(reportFont(BodyFont));
}

void ReportPainter::paintRow(QPainter &painter, const Frame &frame, const ReportDocument::Row &row, double &y) const
{
    const double band = std::max(m_document.depth, 1) * LineHeight + 2 * CellPadding;
    for (size_t column = 0; column < m_document.columns.size(); ++column) {
        const QRectF rect = frame.column(int(column), y, band);
        painter.drawRect(rect);
        if (column < row.size())
            paintCell(painter, frame, rect, texts(row[column]), m_document.columns[column].numeric);
    }
    y += band;
}

void ReportPainter::paintReportFooter(QPainter &painter, const Frame &frame, double &y) const
{
    const double band = std::max(m_document.depth, 1) * LineHeight + 2 * CellPadding;
    painter.setFont(reportFont(BodyFont, true));
    const int labelColumns = std::clamp(m_document.totalsLabelColumns, 0, int(m_document.columns.size()));
    if (labelColumns > 0) {
        const double right = frame.columnRight[0];
        const double leftEdge = frame.columnRight[size_t(labelColumns - 1)] - frame.columnWidth[size_t(labelColumns - 1)];
        const QRectF rect = frame.device(leftEdge, y, right - leftEdge, band);
        painter.drawRect(rect);
        paintCell(painter, frame, rect, {m_document.totalsLabel}, false);
    }
    for (size_t column = size_t(labelColumns); column < m_document.columns.size(); ++column) {
        const QRectF rect = frame.column(int(column), y, band);
        painter.drawRect(rect);
        paintCell(painter, frame, rect, m_totals[column], true);
    }
    y += band;
    painter.setFont(reportFont(BodyFont));
    QTextOption atRight(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    atRight.setTextDirection(Qt::RightToLeft);
    const double left = frame.right - frame.width;
    for (const ReportDocument::Caption &total : m_document.endTotals) {
        painter.drawText(frame.device(left, y, frame.width, CaptionHeight), total.label + QLatin1Char(' ') + total.value,
                         atRight);
        y += CaptionHeight;
    }
    if (m_document.signatories.empty())
        return;
    QTextOption centred(Qt::AlignCenter);
    centred.setTextDirection(Qt::RightToLeft);
    const double share = frame.width / double(m_document.signatories.size());
    y += 8;
    for (size_t index = 0; index < m_document.signatories.size(); ++index) {
        const double right = frame.right - share * double(index);
        painter.setFont(reportFont(BodyFont, true));
        painter.drawText(frame.device(right - share, y, share, LineHeight + 2), m_document.signatories[index].post, centred);
        painter.setFont(reportFont(BodyFont));
        painter.drawText(frame.device(right - share, y + LineHeight + 2, share, LineHeight + 2),
                         m_document.signatories[index].name, centred);
    }
    y += SignatureHeight - 8;
}

void ReportPainter::paintCell(QPainter &painter, const Frame &frame, const QRectF &rect, const QStringList &lines,
                              bool numeric) const
{
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // Alignments are absolute: a right-to-left option would mirror them.
    // Figures keep their own order (a minus sign before the digits) inside a right-to-left page.
    option.setTextDirection(numeric ? Qt::LeftToRight : Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    const double pad = CellPadding * frame.unit;
    const double line = LineHeight * frame.unit;
    const QFont font = painter.font();
    const QFontMetricsF metrics(font, painter.device());
    for (int index = 0; index < lines.size(); ++index) {
        if (lines[index].isEmpty())
            continue;
        const QRectF lineRect(rect.left() + pad, rect.top() + pad + index * line, rect.width() - 2 * pad, line);
        // a text a little too wide is set smaller rather than cut: a cut total reads as another number
        const double advance = metrics.horizontalAdvance(lines[index]);
        if (advance > lineRect.width() && advance > 0) {
            QFont smaller = font;
            // a little below the exact ratio: sizes do not scale the advance exactly
            smaller.setPointSizeF(font.pointSizeF() * std::max(MinimumTextScale, 0.95 * lineRect.width() / advance));
            painter.setFont(smaller);
            const QFontMetricsF fitted(smaller, painter.device());
            painter.drawText(lineRect, fitted.elidedText(lines[index], Qt::ElideLeft, lineRect.width()), option);
            painter.setFont(font);
        } else {
            painter.drawText(lineRect, lines[index], option);
        }
    }
}
