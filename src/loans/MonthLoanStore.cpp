#include "loans/MonthLoanStore.h"

#include "storage/Database.h"
#include "storage/RefListLayout.h"
#include "storage/RefListRow.h"

#include <QStringList>

namespace MonthLoanStore {

void forEachRow(Database &month, const std::vector<int> &columns, const std::function<void(const RefListRow &)> &visit)
{
    QStringList fields;
    for (int slot = 0; slot < RefListLayout::LoanSlots; ++slot)
        fields << RefListRow::quotedField(RefListLayout::ordinalOfGrant(slot));
    for (int position : columns)
        fields << RefListRow::quotedField(RefListLayout::ordinalOfColumn(position));
    // a month file's RefList has no key of its own: its rows stand in the order the list was made
    Statement rows = month.prepare(QStringLiteral("SELECT %1 FROM RefList ORDER BY rowid").arg(fields.join(u',')));
    RefListRow row;
    while (rows.step()) {
        for (int slot = 0; slot < RefListLayout::LoanSlots; ++slot)
            row.grants[size_t(slot)] = int32_t(rows.int64(slot));
        for (size_t i = 0; i < columns.size(); ++i)
            row.setColumn(columns[i], rows.amount(RefListLayout::LoanSlots + int(i)));
        visit(row);
    }
}

} // namespace MonthLoanStore
