/*
 * Builds the employee grid's six column definitions. It then keeps only as many of them, from the
 * first, as there are headings, and gives each its heading and width. With four headings, the
 * result is row number, code, family name and name.
 */
#include "personnel/EmployeeListColumns.h"

namespace EmployeeListColumns {

std::vector<RegisterColumn<EmployeeListRow>> columns(const QStringList &headings, const QList<int> &widths)
{
    using Column = RegisterColumn<EmployeeListRow>;
    std::vector<Column> all{
        Column::rowNumber(QString()),
        {QString(), [](const EmployeeListRow &row, int) { return QString::number(row.code); }, true},
        {QString(), [](const EmployeeListRow &row, int) { return row.familyName; }},
        {QString(), [](const EmployeeListRow &row, int) { return row.name; }},
        {QString(), [](const EmployeeListRow &row, int) { return row.jobName; }},
        {QString(), [](const EmployeeListRow &row, int) { return row.yearsOfService; }, true},
    };
    // Only shortens the list: more than six headings still gives six columns.
    all.resize(std::min<size_t>(all.size(), size_t(headings.size())));
    for (size_t i = 0; i < all.size(); ++i) {
        all[i].heading = headings[int(i)];
        // A column with no width in the list gets 0.
        all[i].width = int(i) < widths.size() ? widths[int(i)] : 0;
    }
    return all;
}

} // namespace EmployeeListColumns
