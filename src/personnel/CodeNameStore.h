#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class Database;

// The names of the code tables (StaffGroup, Job, Place, EducationDegree) as the employee
// and search windows list them, and the codes behind them.
namespace CodeNameStore {

// Every row's Name in table order (by AutoCode, the row's place); right-trimmed when asked.
QStringList names(Database &base, const QString &table, bool trimmed = false);
// Every row's Name in Persian alphabetical order (equal names in table order).
QStringList sortedNames(Database &base, const QString &table, bool trimmed = false);
// HandyCode of the row at a 0-based position of table order.
std::optional<int32_t> codeAt(Database &base, const QString &table, int position);
// HandyCode of the first row whose Name is the given text (yeh, kaf and case folded, spaces
// at the end ignored, no pattern characters); none when no row is.
std::optional<int32_t> findCodeOfName(Database &base, const QString &table, const QString &name);
// The same, 0 when no row is.
int32_t codeOfName(Database &base, const QString &table, const QString &name);

} // namespace CodeNameStore
