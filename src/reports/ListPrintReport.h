#pragma once

#include "reports/ListLayout.h"
#include "reports/ReportDocument.h"

#include <QString>
#include <cstdint>
#include <optional>

class Database;
struct PrintContext;

// A monthly or period report: the rows a printing window has collected into ListPrint, laid
// out by the list layout that the report definition's shape chooses.
class ListPrintReport
{
public:
    struct Built
    {
        ReportDocument document;
        const ListLayout *layout = nullptr;
        // Landscape or portrait for the print job; empty for the 132-column layouts, which are
        // printed as the paper comes.
        std::optional<QPageLayout::Orientation> orientation;
    };

    // The report of definition number (REPORT.AutoNumber) over ListPrint of base, with the
    // column titles of month (its RefTitles in stored order) and the page heading from
    // DEPARTMENT and the print context (letterhead, date, period). Empty
    // when there is no such definition or no layout fits its shape: nothing is printed.
    // Throws StorageError when a table cannot be read.
    static std::optional<Built> build(Database &base, Database &month, int64_t definitionNumber, const PrintContext &print);
};
