#pragma once

#include "transfer/BankRows.h"
#include "transfer/BankSettings.h"
#include "transfer/RunDate.h"

#include <optional>

class DbfTable;

// Bank Melli's payroll table BMIPYROL: one record per employee in the installed template.
namespace BankMelliTable {

// Widths the rows must fit, read from the template's ACCOUNT and AMOUNT fields.
int accountWidth(const DbfTable &table);
int amountDigits(const DbfTable &table);

// The run date as the template's LDATE holds it: yymmdd, or its last five digits (y mm dd)
// in a field of five; empty when the field cannot hold a date (fewer than five digits, or
// not a text or number field).
std::optional<QByteArray> dateText(const DbfTable &table, const RunDate &date);

// Appends the rows; returns the template's fields that are missing or too narrow (none when
// all went in).
QByteArrayList fill(DbfTable &table, const std::vector<BankRow> &rows, const BankSettings &settings, const RunDate &date);

} // namespace BankMelliTable
