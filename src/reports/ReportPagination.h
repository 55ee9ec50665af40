#pragma once

#include <vector>

// Which detail rows each page holds. Every page carries the page header and footer; the
// report footer follows the last row. When it does not fit below the last row, the last
// rows go over with it to a page of its own, so that the totals never stand alone on a page
// (only a report without rows, or a footer too tall to share a page with one row, has one).
class ReportPagination
{
public:
    struct Heights   // in points
    {
        double content = 0;        // the printable height of a page
        double pageHeader = 0;
        double pageFooter = 0;
        double row = 0;            // one detail band (all its stacked lines)
        double reportFooter = 0;
    };

    struct Page
    {
        int firstRow = 0;
        int rowCount = 0;
        bool reportFooter = false;
    };

    // Rows carried over to the report footer's page when it cannot follow the last row.
    static constexpr int RowsWithTheFooter = 2;

    static std::vector<Page> paginate(int rows, const Heights &heights);
    // Detail rows that fit on one page (at least one, so that a report always advances).
    static int rowsPerPage(const Heights &heights);
};
