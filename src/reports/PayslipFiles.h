#pragma once

#include "common/Progress.h"

#include <QString>
#include <functional>

struct Payslips;

// One PDF per employee, for sending payslips by e-mail: <HandyCode>.pdf in a chosen folder.
// Each file is written under a temporary name and renamed, so a file is whole or absent.
namespace PayslipFiles {

// The file name of an employee's payslip.
QString fileName(int64_t employeeCode);
// Writes every payslip; stops at the first file that cannot be written and returns false
// with the cause in *error (the files written before it are whole). *written counts the files.
bool writePerEmployee(const Payslips &payslips, const QString &folder, const Progress &progress = {},
                      QString *error = nullptr, int *written = nullptr);

} // namespace PayslipFiles
