#pragma once

#include <QString>

class Database;

// The SQL function dolvira_fold(text): Persian yeh and kaf as their Arabic forms and letters
// in lower case, so that what a clerk types matches what is stored however it was typed.
namespace FoldedText {

inline constexpr const char *FunctionName = "dolvira_fold";

// The same folding in C++, for the values bound against dolvira_fold(field).
QString fold(const QString &text);
// Makes dolvira_fold available on this connection (idempotent, cheap; PostgreSQL has it).
void registerOn(Database &db);

} // namespace FoldedText
