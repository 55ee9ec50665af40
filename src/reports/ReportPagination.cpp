#include "reports/ReportPagination.h"

#include <algorithm>
#include <cmath>

int ReportPagination::rowsPerPage(const Heights &heights)
{
    const double room = heights.content - heights.pageHeader - heights.pageFooter;
    if (heights.row <= 0)
        return 1;
    return std::max(1, int(std::floor(room / heights.row)));
}

std::vector<ReportPagination::Page> ReportPagination::paginate(int rows, const Heights &heights)
{
    const int perPage = rowsPerPage(heights);
    std::vector<Page> pages;
    for (int first = 0; first < rows; first += perPage)
        pages.push_back({first, std::min(perPage, rows - first), false});
    const double room = heights.content - heights.pageHeader - heights.pageFooter;
    if (pages.empty() || room - pages.back().rowCount * heights.row < heights.reportFooter)
        pages.push_back({rows, 0, true});
    else
        pages.back().reportFooter = true;
    return pages;
}
