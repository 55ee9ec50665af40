#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class RefListRow;

// The layout of a month list written out whole, the same bytes for the same rows whichever
// engine holds them: UTF-8 with a byte-order mark, lines ended by CR LF, fields by commas.
// The heading names each field as the row stores it, in this order:
//   HandyCode, Family_Name, Name, Staff_Code,
//   C1 … C200 (each followed by a blank and the list's own title of that column, when it has one),
//   Remain0 … Remain6, Grant0 … Grant6, Enabled (1 or 0; creation copies a row up to its grants,
//   so a list's rows hold 0 there).
// Then one line per row in the same order. Codes, groups and grant numbers are plain integers;
// amounts are plain decimals with every stored decimal and no more ("1234567890123.4567",
// "-12.5", "0"), without grouping. Names are right-trimmed (the fixed-width padding), written
// with their letters as stored (no yeh or kaf folded), guarded against formulas and quoted
// as the report CSV does. AutoCode is left out: it is the row's number in its table, which
// says nothing about the employee and need not come alike from two engines.
namespace MonthListCsv {

// titles: position p's title at p - 1 (empty for none).
QByteArray heading(const std::vector<QString> &titles);
QByteArray line(const RefListRow &row);

} // namespace MonthListCsv
