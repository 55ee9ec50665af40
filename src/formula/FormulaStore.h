#pragma once

#include "common/Amount.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class Database;

// What the formula machinery reads from the base database: the names a formula may use, the
// scanner's state tables and the evaluator's error texts.
namespace FormulaStore {

// The global variables as (Name, Value), in the order of their list; a row without a name
// gives an empty one.
std::vector<std::pair<QString, Amount>> variables(Database &base);
// The columns that have a name, as (Name, position), by position.
std::vector<std::pair<QString, int>> columns(Database &base);
// Fields 1..fields of the first rows of a state table (NextState, CurJob, ErrorCode) in stored
// order; a row holds fewer values when the table has fewer fields.
std::vector<std::vector<int64_t>> stateRows(Database &base, const QString &table, int rows, int fields);
// Error_Body as (AutoCode, Body) in stored order.
std::vector<std::pair<int, QString>> errorTexts(Database &base);

} // namespace FormulaStore
