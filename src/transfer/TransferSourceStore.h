#pragma once

#include "transfer/InsuranceFiles.h"
#include "transfer/TransferEmployee.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class Database;

// What a transfer reads besides its structure: the chosen employees' month rows with their
// register rows, and the organisation's row. Throws StorageError.
namespace TransferSourceStore {

// A month list row joined with the employee's register row. employee holds the register's
// fields (empty when the register has no such employee) and the month's column values.
struct ListRow
{
    TransferEmployee employee;
    bool registered = false;
    QString listName;
    QString listFamilyName;
};

// The wanted employees' rows of an open month file, read in one query with the base database
// attached as "base" for that query (the transfer's speed rests on it). positions: the list
// columns to read (others are skipped); savingsAccount: Store_Number in place of Flow_Number.
// Of two month rows with one code the later in the file counts.
QHash<uint32_t, ListRow> chosenRows(Database &month, const QString &baseFile, const QSet<uint32_t> &wanted,
                                    const QList<int> &positions, bool savingsAccount);

// The organisation's row (DEPARTMENT) of a base database file; empty fields when none.
Workshop workshop(const QString &baseFile);

} // namespace TransferSourceStore
