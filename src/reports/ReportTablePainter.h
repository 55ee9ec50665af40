#pragma once

#include "reports/PageFrame.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPagination.h"

#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class TextCache;

// The table part of a printout: the page header, the column headings, one band a row and the
// report footer, paged so that the totals never stand alone. ReportPainter hands it every
// document without a form.
//
// No figure and no title is cut. Column titles too wide for their line are broken between
// words over more lines of a taller heading band. A figure too wide for its cell even at the
// smallest size (a grand total, mostly) has the band staggered: each stacked line becomes
// two, neighbouring columns take turns, and each figure has its own cell and half of each
// neighbour's, a brick of the band's pattern under its column.
class ReportTablePainter
{
public:
    explicit ReportTablePainter(const ReportDocument &document);

    ReportPagination::Heights heights(double contentHeight) const;
    // Draws the pages of span (every page by default) on a device already given the document's
    // page layout; returns the pages drawn. Throws std::runtime_error when the device cannot be
    // painted on.
    int paint(QPagedPaintDevice &device, TextCache &cache, const PageSpan &span = {}) const;

    // The layout's choices, for the tests and the gallery.
    int titleLines() const { return m_titleLines; }       // text lines per stacked title
    bool rowsStaggered() const { return m_rowsStaggered; }
    bool totalsStaggered() const { return m_totalsStaggered; }
    double totalsScale() const { return m_totalsScale; }

private:
    struct Frame;
    Frame frame(double width, double unit) const;
    void decide();
    void widen(double printableWidth);
    double share(size_t column) const;
    double bandHeight(bool staggered) const;
    double headHeight() const;
    // How far a staggered figure of column `column` may reach into its neighbours, in points.
    void reach(const Frame &frame, size_t column, bool footer, double &right, double &left) const;

    void paintPageHeader(QPainter &painter, const Frame &frame, int pageNumber, double &y) const;
    void paintColumnHeads(QPainter &painter, const Frame &frame, double &y) const;
    void paintRow(QPainter &painter, const Frame &frame, const ReportDocument::Row &row, double &y) const;
    void paintReportFooter(QPainter &painter, const Frame &frame, double &y) const;
    void paintStaggered(QPainter &painter, const Frame &frame, double y, const std::vector<QStringList> &cells,
                        bool footer, double scale) const;
    void paintCell(QPainter &painter, const Frame &frame, const QRectF &rect, const QStringList &lines, bool numeric,
                   int linesPerText = 1, double pitch = 0) const;

    const ReportDocument &m_document;
    std::vector<QStringList> m_totals;
    std::vector<double> m_shares;   // of the report's width, when a column needed more than its own
    int m_titleLines = 1;
    bool m_rowsStaggered = false;
    double m_rowsScale = 1;
    int m_figureDepth = 1;   // lines the figures' cells stack; personal details may stack more
    bool m_totalsStaggered = false;
    double m_totalsScale = 1;
};
