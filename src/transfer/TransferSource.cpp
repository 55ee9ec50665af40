/*
 * Reads the chosen employees of a monthly list through TransferSourceStore and sorts them into
 * those that can be written and those that must be skipped. The result keeps the chosen order,
 * with each skip given as a line the clerk can read.
 */
#include "transfer/TransferSource.h"

#include "payroll/MonthFile.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "transfer/TransferSourceStore.h"

#include <QHash>
#include <QSet>

namespace {

const QString NotInListText = QStringLiteral("%1: در ليست اين ماه نيست");
const QString NotInRegisterText = QStringLiteral("%1 %2 %3: در پرونده كارمندان نيست");

} // namespace

namespace TransferSource {

TransferSelection read(const DataPaths &paths, const ListEntry &list, const std::vector<uint32_t> &chosen,
                       const QList<int> &positions, bool savingsAccount)
{
    // The month file is opened read-only, and StorageError from opening or querying passes to the
    // caller.
    Database month = MonthFile::open(paths, list, Database::Mode::ReadOnly);
    // The query needs only each distinct code. The loop below walks the chosen list itself, so a
    // code chosen twice yields two employees.
    const QHash<uint32_t, TransferSourceStore::ListRow> rows = TransferSourceStore::chosenRows(
        month, paths.baseDatabase(), QSet<uint32_t>(chosen.begin(), chosen.end()), positions, savingsAccount);

    TransferSelection selection;
    selection.employees.reserve(chosen.size());
    for (uint32_t code : chosen) {
        const auto it = rows.constFind(code);
        // A code with no month row is named by its code alone. One missing from the register is
        // named with the list's own name fields.
        if (it == rows.constEnd())
            selection.skipped << NotInListText.arg(code);
        else if (!it->registered)
            // named as the list names the employee, the register having no row
            selection.skipped << NotInRegisterText.arg(code).arg(it->listName.trimmed(), it->listFamilyName.trimmed());
        else
            selection.employees.push_back(it->employee);
    }
    return selection;
}

} // namespace TransferSource
