#include "reports/ReportTablePainter.h"

#include "reports/PageFrame.h"
#include "reports/ReportFont.h"
#include "reports/ReportTotals.h"
#include "reports/TextCache.h"
#include "reports/TextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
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
constexpr int MostTitleLines = 4;       // lines a stacked title may take in a taller heading band
constexpr double StaggerBelow = 0.85;   // totals (and titles) set smaller than this stagger (or break) instead

QStringList texts(const ReportDocument::Cell &cell)
{
    QStringList lines;
    for (const ReportValue &value : cell)
        lines << value.text;
    return lines;
}

// Draws a fitted text's lines from the top of rect, `pitch` apart, centred as a block in it.
void drawFitted(QPainter &painter, const QRectF &rect, const TextFit::Fitted &fitted, double pitch,
                const QTextOption &option)
{
    double top = rect.top() + std::max(0.0, (rect.height() - pitch * fitted.lines.size()) / 2);
    TextCache::setFitted(painter, fitted, rect.width(), [&](const QString &line, qsizetype) {
        painter.drawText(QRectF(rect.left(), top, rect.width(), pitch), line, option);
        top += pitch;
    });
}

} // namespace

// Where things go on a page: the column edges, right to left, in points.
struct ReportTablePainter::Frame : PointScale
{
    double width = 0;         // the report's width in points
    double right = 0;         // the right-hand edge of the report, in points
    std::vector<double> columnRight;   // each column's right-hand edge
    std::vector<double> columnWidth;
    TextCache *text = nullptr;         // while painting

    QRectF column(int index, double y, double h) const
    {
        return device(columnRight[size_t(index)] - columnWidth[size_t(index)], y, columnWidth[size_t(index)], h);
    }
    double left(size_t index) const { return columnRight[index] - columnWidth[index]; }

    // One line of text in rect: set smaller when too wide, cut (and reported) only past that.
    void line(QPainter &painter, const QRectF &rect, const QString &line, const QTextOption &option) const
    {
        drawFitted(painter, rect, TextFit::fit(line, rect.width(), 1, text->advances(painter)), rect.height(), option);
    }
};

ReportTablePainter::ReportTablePainter(const ReportDocument &document)
    : m_document(document)
    , m_totals(ReportTotals::columnTotals(document))
{
    decide();
}

ReportTablePainter::Frame ReportTablePainter::frame(double printableWidth, double unit) const
{
    Frame frame;
    frame.unit = unit;
    double reportWidth = printableWidth;
    if (m_document.page.widthTwips > 0)
        reportWidth = std::min(printableWidth, m_document.page.widthTwips / 20.0);
    // the painter's origin is the corner of the printable area, inside the margins
    frame.right = printableWidth;
    // the heading, captions, totals and signatures span the table, not the whole paper
    frame.width = reportWidth;
    double total = 0;
    for (size_t column = 0; column < m_document.columns.size(); ++column)
        total += share(column);
    double edge = frame.right;
    for (size_t column = 0; column < m_document.columns.size(); ++column) {
        const double width = total > 0 ? reportWidth * share(column) / total : 0;
        frame.columnRight.push_back(edge);
        frame.columnWidth.push_back(width);
        edge -= width;
    }
    return frame;
}

// The first columns hold the row number and the personal details; the figures follow.
static size_t leadingColumns(const ReportDocument &document)
{
    return size_t(std::clamp(document.totalsLabelColumns, 0, int(document.columns.size())));
}

void ReportTablePainter::reach(const Frame &frame, size_t column, bool footer, double &right, double &left) const
{
    const size_t leading = leadingColumns(m_document);
    right = left = 0;
    if (column + 1 < frame.columnWidth.size())
        left = frame.columnWidth[column + 1] / 2;
    if (column > leading) {
        right = frame.columnWidth[column - 1] / 2;
    } else if (footer && leading > 0) {
        // the caption "جمع ستونها" sits at the right of its wide cell; the first total may use the rest
        const double labelWidth = frame.columnRight[0] - frame.columnRight[column];
        const double caption = TextCache::pointMeasure(ReportFont::font(BodyFont, true))(m_document.totalsLabel);
        right = std::clamp(labelWidth - caption - 4 * CellPadding, 0.0, frame.columnWidth[column] / 2);
    }
}

double ReportTablePainter::share(size_t column) const
{
    return column < m_shares.size() ? m_shares[column] : std::max(m_document.columns[column].widthTwips, 1);
}

// A column whose values need more than its share of the width (an account number in a narrow
// personal column) takes it from columns with room to spare, each keeping what its own values
// and its titles' longest word need.
void ReportTablePainter::widen(double printableWidth)
{
    const Frame frame = this->frame(printableWidth, 1);
    const TextFit::Measure regular = TextCache::pointMeasure(ReportFont::font(BodyFont)), bold = TextCache::pointMeasure(ReportFont::font(BodyFont, true));
    const size_t count = m_document.columns.size();
    std::vector<double> need(count, 0);
    for (size_t column = 0; column < count; ++column) {
        // a few of the longest texts of the column: letters differ in width, digits do not
        std::vector<QString> longest;
        for (const ReportDocument::Row &row : m_document.rows)
            if (column < row.size())
                for (const ReportValue &value : row[column]) {
                    if (value.text.isEmpty() || (longest.size() >= 4 && value.text.size() <= longest.back().size()))
                        continue;
                    if (std::find(longest.begin(), longest.end(), value.text) != longest.end())
                        continue;
                    longest.push_back(value.text);
                    std::sort(longest.begin(), longest.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
                    if (longest.size() > 4)
                        longest.pop_back();
                }
        for (const QString &text : longest)
            need[column] = std::max(need[column], regular(text));
        for (const QString &title : m_document.columns[column].titles)
            for (const QString &word : title.split(u' ', Qt::SkipEmptyParts))
                need[column] = std::max(need[column], bold(word));
        need[column] += 2 * CellPadding + 1;
    }
    // First every column at full size; failing that, at the smallest size; failing that, with
    // the figures staggered (two lines, so half the width).
    double width = 0;
    bool short_ = false;
    for (size_t column = 0; column < count; ++column) {
        width += frame.columnWidth[column];
        short_ = short_ || need[column] > frame.columnWidth[column];
    }
    if (!short_)
        return;
    const size_t leading = leadingColumns(m_document);
    for (int level = 0; level < 3; ++level) {
        std::vector<double> wanted(count);
        double sum = 0, spare = 0;
        for (size_t column = 0; column < count; ++column) {
            const double scale = level == 0 ? 1 : TextFit::MinimumScale * (level == 2 && column >= leading ? 0.5 : 1);
            // a little in hand: the device measures a shade differently from the probe
            wanted[column] = 2 * CellPadding + 1 + (need[column] - 2 * CellPadding - 1) * std::min(1.0, scale * 1.05);
            sum += wanted[column];
            spare += std::max(0.0, frame.columnWidth[column] - wanted[column]);
        }
        if (sum > width && level < 2)
            continue;
        // each column keeps what it needs and a like part of what it had beyond that
        const double kept = spare > 0 ? std::max(0.0, width - sum) / spare : 0;
        m_shares.assign(count, 0);
        for (size_t column = 0; column < count; ++column)
            m_shares[column] = wanted[column] + std::max(0.0, frame.columnWidth[column] - wanted[column]) * kept;
        return;
    }
}

void ReportTablePainter::decide()
{
    const double printableWidth = PageFrame(m_document.page).printable().width();
    widen(printableWidth);
    const Frame frame = this->frame(printableWidth, 1);
    const int depth = std::max(m_document.depth, 1);
    const size_t leading = leadingColumns(m_document);

    // Titles: the fewest lines each at which every title fits whole.
    const TextFit::Measure bold = TextCache::pointMeasure(ReportFont::font(BodyFont, true));
    const auto titlesFit = [&](int lines, double scale) {
        for (size_t column = 0; column < m_document.columns.size(); ++column) {
            const QStringList &titles = m_document.columns[column].titles;
            const int room = titles.size() <= 1 ? depth * lines : lines;
            for (const QString &title : titles)
                if (TextFit::scaleToFit(title, frame.columnWidth[column] - 2 * CellPadding, room, bold) < scale)
                    return false;
        }
        return true;
    };
    m_titleLines = 0;
    // a title set a little smaller reads better than a heading band twice as tall
    for (double scale : {StaggerBelow, TextFit::MinimumScale})
        for (int lines = 1; lines <= MostTitleLines && m_titleLines == 0; ++lines)
            if (titlesFit(lines, scale))
                m_titleLines = lines;
    if (m_titleLines == 0)
        m_titleLines = MostTitleLines;

    // Rows: staggered only when a figure does not fit its cell even at the smallest size.
    // Figures' digits are all as wide, so the longest text of a column is its widest.
    const TextFit::Measure regular = TextCache::pointMeasure(ReportFont::font(BodyFont));
    std::vector<QString> longest(m_document.columns.size());
    m_figureDepth = m_document.rows.empty() ? depth : 1;
    for (const ReportDocument::Row &row : m_document.rows)
        for (size_t column = leading; column < row.size() && column < longest.size(); ++column) {
            m_figureDepth = std::clamp(int(row[column].size()), m_figureDepth, depth);
            for (const ReportValue &value : row[column])
                if (value.text.size() > longest[column].size())
                    longest[column] = value.text;
        }
    for (size_t column = leading; column < longest.size(); ++column)
        m_rowsStaggered = m_rowsStaggered
            || TextFit::scaleToFit(longest[column], frame.columnWidth[column] - 2 * CellPadding, 1, regular)
                < TextFit::MinimumScale * 1.03;
    if (m_rowsStaggered) {
        // every row's figures in one size: the size the widest needs in its brick
        for (size_t column = leading; column < longest.size(); ++column) {
            double right = 0, left = 0;
            reach(frame, column, false, right, left);
            m_rowsScale = std::min(m_rowsScale, TextFit::scaleToFit(
                longest[column], frame.columnWidth[column] + right + left - 2 * CellPadding, 1, regular));
        }
        m_rowsScale = std::max(m_rowsScale, TextFit::MinimumScale);
    }

    // Totals: all of one size; a little smaller when that lets every one stand in its own
    // cell, staggered when it does not.
    for (size_t column = leading; column < m_document.columns.size(); ++column)
        for (const QString &total : m_totals[column])
            m_totalsScale = std::min(m_totalsScale,
                                     TextFit::scaleToFit(total, frame.columnWidth[column] - 2 * CellPadding, 1, bold));
    m_totalsStaggered = m_totalsScale < StaggerBelow;
    if (m_totalsStaggered) {
        m_totalsScale = 1;
        for (size_t column = leading; column < m_document.columns.size(); ++column) {
            double right = 0, left = 0;
            reach(frame, column, true, right, left);
            for (const QString &total : m_totals[column])
                m_totalsScale = std::min(m_totalsScale, TextFit::scaleToFit(
                    total, frame.columnWidth[column] + right + left - 2 * CellPadding, 1, bold));
        }
        m_totalsScale = std::max(m_totalsScale, TextFit::MinimumScale);
    }
}

double ReportTablePainter::bandHeight(bool staggered) const
{
    const int depth = std::max(m_document.depth, 1);
    // the figures' lines doubled; personal details may already stack that many
    return (staggered ? std::max(depth, 2 * m_figureDepth) : depth) * LineHeight + 2 * CellPadding;
}

double ReportTablePainter::headHeight() const
{
    return std::max(m_document.depth, 1) * m_titleLines * LineHeight + 2 * CellPadding;
}

ReportPagination::Heights ReportTablePainter::heights(double contentHeight) const
{
    ReportPagination::Heights heights;
    heights.content = contentHeight;
    const double groups = m_document.groups.empty() ? 0 : GroupHeadHeight;
    heights.pageHeader = BrandHeight + CaptionHeight + groups + headHeight();
    heights.pageFooter = 0;
    heights.row = bandHeight(m_rowsStaggered);
    heights.reportFooter = bandHeight(m_totalsStaggered) + m_document.endTotals.size() * CaptionHeight
        + (m_document.signatories.empty() ? 0 : SignatureHeight);
    return heights;
}

int ReportTablePainter::paint(QPagedPaintDevice &device, TextCache &cache, const PageSpan &span) const
{
    const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Point);
    Frame frame = this->frame(paintRect.width(), PageFrame::scaleOf(device).unit);
    frame.text = &cache;
    const std::vector<ReportPagination::Page> pages
        = ReportPagination::paginate(int(m_document.rows.size()), heights(paintRect.height()));
    const auto prepare = [&](QPainter &painter) {
        QPen pen(Qt::black);
        pen.setWidthF(0.5 * frame.unit);
        painter.setPen(pen);
    };
    return PageFrame::paint(device, int(pages.size()), span, prepare, [&](QPainter &painter, int number) {
        double y = 0;
        paintPageHeader(painter, frame, number, y);
        paintColumnHeads(painter, frame, y);
        const ReportPagination::Page &page = pages[size_t(number - 1)];
        for (int row = page.firstRow; row < page.firstRow + page.rowCount; ++row)
            paintRow(painter, frame, m_document.rows[size_t(row)], y);
        if (page.reportFooter)
            paintReportFooter(painter, frame, y);
    });
}

void ReportTablePainter::paintPageHeader(QPainter &painter, const Frame &frame, int pageNumber, double &y) const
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
    // between the letterhead and its mirror place at the left, so that the two never meet
    const double brand = m_document.picture.isNull() ? frame.width : frame.width - 2 * 64;
    painter.setFont(ReportFont::font(12, true));
    frame.line(painter, frame.device(left + (frame.width - brand) / 2, y, brand, 18), m_document.organisation, centred);
    painter.setFont(ReportFont::font(11, true));
    frame.line(painter, frame.device(left + (frame.width - brand) / 2, y + 18, brand, 18), m_document.title, centred);
    painter.setFont(ReportFont::font(9));
    frame.line(painter, frame.device(left + (frame.width - brand) / 2, y + 36, brand, 16), m_document.period, centred);
    y += BrandHeight;

    // Captions from the right; the page number at the left.
    QTextOption atRight(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    atRight.setTextDirection(Qt::RightToLeft);
    QString line;
    for (const ReportDocument::Caption &caption : m_document.captions)
        line += caption.label + QLatin1Char(' ') + caption.value + QStringLiteral("     ");
    painter.setFont(ReportFont::font(BodyFont));
    frame.line(painter, frame.device(left + frame.width / 6, y, frame.width * 5 / 6, CaptionHeight), line.trimmed(), atRight);
    QTextOption atLeft(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    atLeft.setTextDirection(Qt::RightToLeft);
    painter.drawText(frame.device(left, y, frame.width / 6, CaptionHeight),
                     PageFrame::pageCaption(m_document.pageLabel, pageNumber), atLeft);
    y += CaptionHeight;
}

void ReportTablePainter::paintColumnHeads(QPainter &painter, const Frame &frame, double &y) const
{
    painter.setFont(ReportFont::font(BodyFont, true));
    if (!m_document.groups.empty()) {
        QTextOption centred(Qt::AlignCenter);
        centred.setTextDirection(Qt::RightToLeft);
        for (const ReportColumnGroup &group : m_document.groups) {
            if (group.firstColumn < 0 || group.lastColumn >= int(m_document.columns.size())
                || group.firstColumn > group.lastColumn)
                continue;
            const double right = frame.columnRight[size_t(group.firstColumn)];
            const double leftEdge = frame.left(size_t(group.lastColumn));
            const QRectF rect = frame.device(leftEdge, y, right - leftEdge, GroupHeadHeight);
            painter.drawRect(rect);
            frame.line(painter, rect.adjusted(CellPadding * frame.unit, 0, -CellPadding * frame.unit, 0), group.caption,
                     centred);
        }
        y += GroupHeadHeight;
    }
    const double band = headHeight();
    const int depth = std::max(m_document.depth, 1);
    for (size_t column = 0; column < m_document.columns.size(); ++column) {
        const QRectF rect = frame.column(int(column), y, band);
        painter.drawRect(rect);
        // stacked titles keep their lines level with their values; a lone title has them all
        const QStringList &titles = m_document.columns[column].titles;
        const int lines = titles.size() <= 1 ? depth * m_titleLines : m_titleLines;
        paintCell(painter, frame, rect, titles, false, lines);
    }
    y += band;
    painter.setFont(ReportFont::font(BodyFont));
}

void ReportTablePainter::paintRow(QPainter &painter, const Frame &frame, const ReportDocument::Row &row, double &y) const
{
    if (m_rowsStaggered) {
        std::vector<QStringList> cells;
        for (const ReportDocument::Cell &cell : row)
            cells.push_back(texts(cell));
        paintStaggered(painter, frame, y, cells, false, m_rowsScale);
        y += bandHeight(true);
        return;
    }
    const double band = bandHeight(false);
    for (size_t column = 0; column < m_document.columns.size(); ++column) {
        const QRectF rect = frame.column(int(column), y, band);
        painter.drawRect(rect);
        if (column < row.size())
            paintCell(painter, frame, rect, texts(row[column]), m_document.columns[column].numeric);
    }
    y += band;
}

// A band whose figures take turns on two lines for each stacked line, each in a brick of its
// own column and half of each neighbour's; the leading columns (row, personal details, or the
// totals' caption) keep their cells over the band's whole height.
void ReportTablePainter::paintStaggered(QPainter &painter, const Frame &frame, double y,
                                   const std::vector<QStringList> &cells, bool footer, double scale) const
{
    const int depth = m_figureDepth;
    const double height = bandHeight(true);
    const size_t leading = leadingColumns(m_document);
    const size_t count = m_document.columns.size();
    const double unit = frame.unit;
    const auto lineTop = [&](int subline) {
        return subline == 0 ? y : subline == 2 * depth ? y + height : y + CellPadding + subline * LineHeight;
    };
    QList<QLineF> rules;
    const auto box = [&](double left, double right, double top, double bottom) {
        rules << QLineF(left * unit, top * unit, right * unit, top * unit)
              << QLineF(left * unit, bottom * unit, right * unit, bottom * unit)
              << QLineF(left * unit, top * unit, left * unit, bottom * unit)
              << QLineF(right * unit, top * unit, right * unit, bottom * unit);
    };

    // The leading part.
    double firstReach = 0, unused = 0;
    if (leading < count)
        reach(frame, leading, footer, firstReach, unused);
    if (footer && leading > 0) {
        const double right = frame.columnRight[0], left = frame.left(leading - 1);
        rules << QLineF(left * unit, y * unit, right * unit, y * unit)
              << QLineF(left * unit, (y + height) * unit, right * unit, (y + height) * unit)
              << QLineF(right * unit, y * unit, right * unit, (y + height) * unit);
        // the left edge stands where the first total's brick does not reach over it
        for (int subline = 0; subline < 2 * depth; ++subline)
            if (subline % 2 == 1 || firstReach <= 0)
                rules << QLineF(left * unit, lineTop(subline) * unit, left * unit, lineTop(subline + 1) * unit);
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        option.setTextDirection(Qt::RightToLeft);
        const double pad = CellPadding * unit;
        const QRectF area = frame.device(left, y, right - left, height).adjusted(pad, pad, -pad, -pad);
        drawFitted(painter, area, TextFit::fit(m_document.totalsLabel, area.width(), 2 * depth, frame.text->advances(painter)),
                   LineHeight * unit, option);
    } else {
        for (size_t column = 0; column < leading; ++column) {
            const QRectF rect = frame.column(int(column), y, height);
            painter.drawRect(rect);
            if (column < cells.size())
                paintCell(painter, frame, rect, cells[column], m_document.columns[column].numeric, 1,
                          (height - 2 * CellPadding) / std::max(m_document.depth, 1));
        }
    }

    // The bricks.
    const QFont font = painter.font();
    QFont figures = font;
    figures.setPointSizeF(font.pointSizeF() * scale);
    painter.setFont(figures);
    const QFontMetricsF metrics(figures, painter.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    for (size_t column = leading; column < count; ++column) {
        double right = 0, left = 0;
        reach(frame, column, footer, right, left);
        const double brickLeft = frame.left(column) - left, brickRight = frame.columnRight[column] + right;
        const double centre = frame.left(column) + frame.columnWidth[column] / 2;
        for (int line = 0; line < depth; ++line) {
            const int subline = 2 * line + int((column - leading) % 2);
            const double top = lineTop(subline), bottom = lineTop(subline + 1);
            box(brickLeft, brickRight, top, bottom);
            const QString text = column < cells.size() && line < cells[column].size() ? cells[column][line] : QString();
            if (text.isEmpty())
                continue;
            const double room = (brickRight - brickLeft - 2 * CellPadding) * unit;
            double advance = frame.text->advance(painter, text);
            QString shown = text;
            if (advance > room) {
                TextFit::reportCut(text);
                shown = metrics.elidedText(text, Qt::ElideLeft, room);
                advance = frame.text->advance(painter, shown);
            }
            // under the middle of its own column, as far as its brick allows
            const double x = std::clamp(centre * unit - advance / 2, (brickLeft + CellPadding) * unit,
                                        (brickRight - CellPadding) * unit - advance);
            painter.drawText(QRectF(x, top * unit, advance + 1, (bottom - top) * unit), shown, option);
        }
    }
    painter.setFont(font);
    painter.drawLines(rules);
}

void ReportTablePainter::paintReportFooter(QPainter &painter, const Frame &frame, double &y) const
{
    painter.setFont(ReportFont::font(BodyFont, true));
    const size_t labelColumns = leadingColumns(m_document);
    if (m_totalsStaggered) {
        paintStaggered(painter, frame, y, m_totals, true, m_totalsScale);
        y += bandHeight(true);
    } else {
        const double band = bandHeight(false);
        if (labelColumns > 0) {
            const double right = frame.columnRight[0];
            const double leftEdge = frame.left(labelColumns - 1);
            const QRectF rect = frame.device(leftEdge, y, right - leftEdge, band);
            painter.drawRect(rect);
            // on the first line beside the first totals; over more lines only when it needs them
            const bool fits = frame.text->advance(painter, m_document.totalsLabel) <= rect.width() - 2 * CellPadding * frame.unit;
            paintCell(painter, frame, rect, {m_document.totalsLabel}, false, fits ? 1 : std::max(m_document.depth, 1));
        }
        QFont totals = painter.font();
        totals.setPointSizeF(totals.pointSizeF() * m_totalsScale);
        painter.setFont(totals);
        for (size_t column = labelColumns; column < m_document.columns.size(); ++column) {
            const QRectF rect = frame.column(int(column), y, band);
            painter.drawRect(rect);
            paintCell(painter, frame, rect, m_totals[column], true);
        }
        y += band;
    }
    painter.setFont(ReportFont::font(BodyFont));
    QTextOption atRight(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    atRight.setTextDirection(Qt::RightToLeft);
    const double left = frame.right - frame.width;
    for (const ReportDocument::Caption &total : m_document.endTotals) {
        frame.line(painter, frame.device(left, y, frame.width, CaptionHeight), total.label + QLatin1Char(' ') + total.value,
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
        painter.setFont(ReportFont::font(BodyFont, true));
        frame.line(painter, frame.device(right - share, y, share, LineHeight + 2), m_document.signatories[index].post, centred);
        painter.setFont(ReportFont::font(BodyFont));
        frame.line(painter, frame.device(right - share, y + LineHeight + 2, share, LineHeight + 2),
                 m_document.signatories[index].name, centred);
    }
    y += SignatureHeight - 8;
}

// Each text of `lines` has `linesPerText` lines of the cell, `pitch` points apart (a line's
// height when 0): a title broken between words uses them all; a figure stays on one.
void ReportTablePainter::paintCell(QPainter &painter, const Frame &frame, const QRectF &rect, const QStringList &lines,
                              bool numeric, int linesPerText, double pitch) const
{
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // Alignments are absolute: a right-to-left option would mirror them.
    // Figures keep their own order (a minus sign before the digits) inside a right-to-left page.
    option.setTextDirection(numeric ? Qt::LeftToRight : Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    const double pad = CellPadding * frame.unit;
    const double line = (pitch > 0 ? pitch : LineHeight) * frame.unit;
    const double textLine = LineHeight * frame.unit;
    const TextFit::Measure measure = frame.text->advances(painter);
    for (int index = 0; index < lines.size(); ++index) {
        if (lines[index].isEmpty())
            continue;
        const double height = line * linesPerText;
        const QRectF area(rect.left() + pad, rect.top() + pad + index * height, rect.width() - 2 * pad, height);
        const double width = measure(lines[index]);
        if (width <= area.width()) {
            painter.drawText(area, lines[index], option);   // the common case, measured once
            continue;
        }
        const int room = numeric ? 1 : std::max(1, int(height / textLine + 0.01));
        drawFitted(painter, area, TextFit::fit(lines[index], area.width(), room, measure), textLine, option);
    }
}
