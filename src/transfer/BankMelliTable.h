#pragma once

#include "transfer/BankRows.h"
#include "transfer/BankSettings.h"
#include "transfer/RunDate.h"

class DbfTable;

// Bank Melli's payroll table BMIPYROL: one record per employee in the installed template.
namespace BankMelliTable {

// Widths the rows must fit, read from the template's ACCOUNT and AMOUNT fields.
int accountWidth(const DbfTable &table);
int amountDigits(const DbfTable &table);

// Appends the rows; returns the template's fields that are missing or too narrow (none when
// all went in).
QByteArrayList fill(DbfTable &table, const std::vector<BankRow> &rows, const BankSettings &settings, const RunDate &date);

} // namespace BankMelliTable
