#pragma once

#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"

#include <QMap>
#include <optional>

class RefListRow;

// Group columns and grants of a data folder, written straight into its files; employees go in
// through TestOrganisation.
namespace MonthlyFixture {

// Employee `code` of a group, named after the code, with these reference values (position → whole amount).
TestOrganisation::Person person(int code, int group, const QMap<int, qint64> &values, bool enabled = true);
// Switches a column on in a group's file with its way of calculation.
void setGroupColumn(TestDataFolder &folder, int group, int position, const QString &state,
                    std::optional<int> formul = std::nullopt, int table = 0, std::optional<double> compareTable = std::nullopt);
// A grant in VamDeliver, held in the employee's reference row at slot type − 1.
void addGrant(TestDataFolder &folder, int grant, int employee, int type, int column, bool loan, std::optional<qint64> share,
              qint64 remained);
qint64 remained(TestDataFolder &folder, int grant);
// The rows of a month file in table order.
std::vector<RefListRow> monthRows(TestDataFolder &folder, int year, int month);
// What a list operation must leave exactly as it was, or change whole.
QString snapshot(TestDataFolder &folder);
// A file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

} // namespace MonthlyFixture
