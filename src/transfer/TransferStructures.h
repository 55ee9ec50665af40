#pragma once

#include "transfer/BankSettings.h"
#include "transfer/InsuranceSettings.h"
#include "transfer/TransferKind.h"

#include <QList>
#include <optional>

class Database;

// One transfer structure: its StructList row and its settings row (MELLI for the bank kinds,
// Employee_Bimeh for the insurance kind).
struct TransferStructure
{
    int code = 0;
    QString name;
    TransferKind kind = TransferKind::BankMelli;
    BankSettings bank;
    InsuranceSettings insurance;
    QString officeNumber;   // shown only
    QString listNumber;     // shown only
};

// The structures of the base database. Throws StorageError when they cannot be read or written.
namespace TransferStructures {

struct Entry
{
    int code = 0;
    QString name;
    QString kindText;
};

// Every StructList row in the order of its code.
QList<Entry> list(Database &base);
// A structure with its settings, found by its code; empty when the structure or its settings
// row is missing (or its kind is none of the five).
std::optional<TransferStructure> find(Database &base, int code);
bool exists(Database &base, int code);
// Adds the StructList row, named by its kind and code, and its settings row with the
// defaults of a new structure; returns it.
TransferStructure create(Database &base, int code, TransferKind kind);
// Writes the name and the settings (kept in their ranges first; see keptInRange).
void save(Database &base, const TransferStructure &structure);
// An amount column outside 6 to 189 becomes 6; an insurance column outside 1 to 198 becomes 0.
TransferStructure keptInRange(TransferStructure structure);

} // namespace TransferStructures
