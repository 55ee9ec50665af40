#pragma once

class Database;

// The rows a new base database starts with.
namespace BaseSeed {

// 200 list columns, the scanner's state tables, the evaluator's error texts, one organisation row.
void write(Database &db);
// The 200 column rows of a template (group or month file) from the base column list.
void copyColumnTitles(Database &base, Database &target);

} // namespace BaseSeed
