#pragma once

#include <vector>

// Which detail rows each page holds. Every page carries the page header and footer; the
// report footer follows the last row, on a page of its own when it does not fit below it.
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

    static std::vector<Page> paginate(int rows, const Heights &heights);
    // Detail rows that fit on one page (at least one, so that a report always advances).
    static int rowsPerPage(const Heights &heights);
};
