#pragma once

#include "support/TestDataFolder.h"

#include <QMap>

// A data folder with register employees, month files and definitions a printing test names.
namespace PrintFixture {

struct Employee
{
    int code = 0;
    QString name;
    QString familyName;
    QString flow = QStringLiteral("400-1");
    QString job = QStringLiteral("كارمند");
    QString place = QStringLiteral("ستاد");
};

struct MonthRow
{
    int code = 0;
    QMap<int, int64_t> values;   // column position → whole rials
    QMap<int, int64_t> remainders;   // loan slot → whole rials
};

void addEmployees(TestDataFolder &folder, const QList<Employee> &people);
// Writes the month file of year/month with these rows (names from the register) and its History row.
void addMonth(TestDataFolder &folder, int year, int month, const QList<MonthRow> &rows);
// The same rows into the base reference list.
void addReference(TestDataFolder &folder, const QList<int> &codes);
// A REPORT (or Fish_Def) row with these column positions; field → value.
void addDefinition(TestDataFolder &folder, const QString &table, int number, const QString &name, const QMap<QString, int> &columns);
// A field of a work-table row, in stored order (row 1 first).
QVariant workField(TestDataFolder &folder, const QString &table, int row, const QString &field);
int64_t whole(const QVariant &ticks);

} // namespace PrintFixture
