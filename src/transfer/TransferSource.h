#pragma once

#include "payroll/ListEntry.h"
#include "transfer/TransferEmployee.h"

#include <QList>
#include <QStringList>
#include <vector>

class DataPaths;

// The chosen employees of a monthly list with their register fields, read in one query of the
// month file with the base database attached.
struct TransferSelection
{
    std::vector<TransferEmployee> employees;   // in the chosen order
    QStringList skipped;                        // employees missing from the list or the register
};

namespace TransferSource {

// positions: the list columns to read. savingsAccount: Store_Number in place of Flow_Number.
// Throws StorageError when the month file or the base database cannot be read.
TransferSelection read(const DataPaths &paths, const ListEntry &list, const std::vector<uint32_t> &chosen,
                       const QList<int> &positions, bool savingsAccount);

} // namespace TransferSource
