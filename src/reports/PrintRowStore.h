#pragma once

#include "common/Amount.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

class Database;

// What the print work tables (ListPrint, Fish_RPT) are built from and written to: the
// register's fields and the month rows' figures of the chosen employees, each read in one query,
// and the work table's rows written through one prepared insert. Throws StorageError.
namespace PrintRowStore {

// One work table row after its AutoCode and Row (both its place, 1, 2, …).
struct Row
{
    int64_t code = 0;                                // HandyCode
    QVariantList identity;                           // the register's fields, in the order named
    std::vector<std::optional<Amount>> figures;      // empty: NULL
};

// The Employee fields (base schema names) of the wanted employees, each as text, by HandyCode.
QHash<int64_t, QStringList> registerFields(Database &base, const QStringList &fields, const QSet<int64_t> &wanted);

// The wanted employees' values of a month file's RefList at these ordinals, by HandyCode
// (empty: NULL). Of two rows with one code the first in the file counts.
QHash<int64_t, std::vector<std::optional<Amount>>> monthFigures(Database &monthFile, const std::vector<int> &ordinals,
                                                                const QSet<int64_t> &wanted);

// Replaces the rows of a work table (ListPrint or Fish_RPT) by these, numbered 1, 2, … in
// order; identityFields and figureFields name the fields each row's values go to. A field the
// table does not have refuses the write with the old rows kept; run it inside a transaction, so
// that a row which cannot be written leaves nothing half done.
void replace(Database &base, const QString &table, const QStringList &identityFields, const QStringList &figureFields,
             const std::vector<Row> &rows);
// Removes every row of a work table.
void empty(Database &base, const QString &table);

} // namespace PrintRowStore
