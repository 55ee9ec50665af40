#pragma once

#include "transfer/BankSettings.h"
#include "transfer/InsuranceSettings.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// The rows of the transfer structures in the base database: StructList (one row per structure,
// keyed by StructCode) and its settings row, MELLI for the bank kinds and Employee_Bimeh for
// the insurance kind, both found by StructCode. Texts come back as stored. Throws StorageError.
namespace TransferStructureStore {

struct Head
{
    int code = 0;        // StructCode
    QString name;        // StructName
    QString kindText;    // BANK
};

struct InsuranceRow
{
    QString officeNumber;
    QString listNumber;
    InsuranceSettings settings;
};

// Every StructList row, in the order of StructCode.
std::vector<Head> heads(Database &base);
std::optional<Head> head(Database &base, int code);
bool exists(Database &base, int code);
std::optional<BankSettings> bank(Database &base, int code);
std::optional<InsuranceRow> insurance(Database &base, int code);

void addHead(Database &base, const Head &head);
// A new bank structure's settings row: its code and a current account, nothing else set.
void addBank(Database &base, int code);
// A new insurance structure's settings row: office and list "1", the first seven columns 0.
void addInsurance(Database &base, int code);

void rename(Database &base, int code, const QString &name);
void writeBank(Database &base, int code, const BankSettings &bank);
void writeInsurance(Database &base, int code, const InsuranceRow &insurance);

} // namespace TransferStructureStore
