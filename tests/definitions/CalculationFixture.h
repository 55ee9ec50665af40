#pragma once

#include "support/TestDataFolder.h"

#include <QList>
#include <QPair>

// Rows of the base database and files of a data folder that the calculation tests need.
namespace CalculationFixture {

// A lookup table with its TablesName row and its file holding (BaseValue, Depend) rows.
void addLookupTable(TestDataFolder &folder, int code, const QString &name, const QList<QPair<int, int>> &rows);
// Appends a formula to Formul_Table; returns its place.
int addFormula(TestDataFolder &folder, const QString &name, const QString &body);
// Names and switches on a base column.
void openColumn(TestDataFolder &folder, int position, const QString &name);
// A staff group with its file made from the template.
void addGroup(TestDataFolder &folder, int code, const QString &name);
void addVariable(TestDataFolder &folder, int code, const QString &name, qint64 ticks);

} // namespace CalculationFixture
