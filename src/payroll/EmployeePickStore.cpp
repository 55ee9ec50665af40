/*
 * Lists employees for a chooser. Both functions run the same three-column select over RefList and
 * share one reader. The month version goes through SelectedMonthRows, which applies the filter.
 * The reference-list version appends the filter's condition and orders the rows by AutoCode.
 */
#include "payroll/EmployeePickStore.h"

#include "common/PersianText.h"
#include "storage/EmployeeSelection.h"
#include "storage/SelectedMonthRows.h"
#include "storage/Database.h"
#include "storage/SearchFilter.h"

namespace {

const QString Select = QStringLiteral("SELECT HandyCode, Family_Name, Name FROM RefList");

std::vector<EmployeePick> read(Statement &select)
{
    std::vector<EmployeePick> rows;
    while (select.step()) {
        const QString family = PersianText::trimmedRight(select.text(1));
        // The trimmed family name is both shown and used to build the Persian sort key.
        rows.push_back({select.int64(0), family, PersianText::trimmedRight(select.text(2)), PersianSortKey(family)});
    }
    return rows;
}

} // namespace

namespace EmployeePickStore {

std::vector<EmployeePick> ofMonth(Database &month, const QString &baseDatabase, const SearchFilter &filter)
{
    SelectedMonthRows selected(month, baseDatabase, Select, filter);
    return read(selected.query());
}

std::vector<EmployeePick> ofReferenceList(Database &base, const SearchFilter &filter)
{
    const SqlCondition condition = EmployeeSelection::condition(base, filter);
    // WHERE is added only for a non-empty condition; its parameters are bound after prepare and
    // before the first step.
    Statement select = base.prepare(Select + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition.sql)
                                    + QStringLiteral(" ORDER BY AutoCode"));
    condition.bindTo(select);
    return read(select);
}

} // namespace EmployeePickStore
