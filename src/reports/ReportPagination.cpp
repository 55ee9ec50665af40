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
    if (!pages.empty() && room - pages.back().rowCount * heights.row >= heights.reportFooter) {
        pages.back().reportFooter = true;
        return pages;
    }
    if (pages.empty()) {
        pages.push_back({0, 0, true});
        return pages;
    }
    // The rows that fit above the footer on a page of its own; fewer than the last page holds,
    // since the footer did not fit below those.
    const int besideFooter = heights.row > 0 ? int(std::floor((room - heights.reportFooter) / heights.row)) : 0;
    Page &last = pages.back();
    const int carried = std::clamp(std::min(RowsWithTheFooter, besideFooter), 0, last.rowCount - 1);
    last.rowCount -= carried;
    pages.push_back({rows - carried, carried, true});
    return pages;
}
