#pragma once

#include "family/RegisterColumn.h"
#include "personnel/EmployeeListRow.h"

#include <QStringList>
#include <vector>

// The employee grids' columns: row number, code, family name, name, job, years of service;
// as many of them, from the first, as there are headings (the name picker shows four).
namespace EmployeeListColumns {

std::vector<RegisterColumn<EmployeeListRow>> columns(const QStringList &headings, const QList<int> &widths = {});

} // namespace EmployeeListColumns
