#pragma once

#include "reports/ReportColumn.h"
#include "reports/ReportForm.h"
#include "reports/ReportValue.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// Everything a banded report prints: the page set-up, the page header, the columns (from the
// right-hand edge leftwards), one detail band per row, and the report footer. Every printout
// is one of these; the layouts differ only in what they put here.
struct ReportDocument
{
    struct Page
    {
        QPageSize size{QPageSize::A4};
        QPageLayout::Orientation orientation = QPageLayout::Landscape;
        int marginTwips = 600;   // left, right and bottom
        int topMarginTwips = 600;
        int widthTwips = 0;      // the layout's own width; 0: the whole printable width
    };

    // A caption and its value on one header line; a hidden one is not printed. An end total
    // also keeps the figure behind its printed value, for files that take numbers.
    struct Caption
    {
        QString label;
        QString value;
        std::optional<Amount> amount = std::nullopt;
    };

    // The signatories and end totals printed once after the last row.
    struct Signatory
    {
        QString post;
        QString name;
    };

    Page page;

    // Page header.
    QImage picture;                 // the letterhead
    QString organisation;
    QString title;
    QString period;
    std::vector<Caption> captions;  // the printing date, the insurance number …
    QString pageLabel = QStringLiteral("صفحه:");

    // Columns and their headings.
    int depth = 1;                  // lines per employee
    std::vector<ReportColumn> columns;
    std::vector<ReportColumnGroup> groups;

    // Detail: rows × columns × stacked lines.
    using Cell = std::vector<ReportValue>;
    using Row = std::vector<Cell>;
    std::vector<Row> rows;

    // Report footer.
    QString totalsLabel = QStringLiteral("جمع ستونها");
    int totalsLabelColumns = 1;     // the first columns, where the caption stands instead of totals
    std::vector<Caption> endTotals;
    std::vector<Signatory> signatories;

    // A form-shaped detail (payslips, the decree printout): drawn in place of the columns,
    // rows and page header above.
    std::optional<ReportForm> form;
};
