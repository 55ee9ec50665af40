#pragma once

#include "common/Amount.h"
#include "transfer/InsuranceSettings.h"
#include "transfer/TransferEmployee.h"

#include <QByteArrayList>
#include <QStringList>
#include <vector>

class DbfTable;
class TAVIL_WINTODOS;

// The organisation's row that the insurance files name (DEPARTMENT).
struct Workshop
{
    QString idNumber;   // the workshop code
    QString name;
    QString manager;
    QString address;
};

// The totals of the workers table, for the workshop table.
struct InsuranceSums
{
    int count = 0;
    int64_t days = 0;
    Amount dailyWage, monthlyWage, included, sumIncluded, total, employeeShare;
    Amount employerShare;   // without the unemployment part
    Amount unemployment;
};

// The social-security insurance files: DSKWOR00 (one record per worker) and the first record
// of DSKKAR00 (the workshop and the list's sums). Persian texts in DOS visual order.
namespace InsuranceFiles {

// Appends the workers; the sums add the values as stored. An employee whose values do not fit
// the template is listed in *refusals.
InsuranceSums fillWorkers(DbfTable &workers, const std::vector<TransferEmployee> &employees, const InsuranceSettings &settings,
                          int listYear, int listMonth, const Workshop &workshop, const TAVIL_WINTODOS &converter,
                          QStringList *refusals);

// Writes the named fields of the first record (added when there is none); other fields keep
// their values. Returns the fields that are missing or too narrow.
QByteArrayList updateWorkshop(DbfTable &workshopTable, const InsuranceSums &sums, const InsuranceSettings &settings,
                              int listYear, int listMonth, const Workshop &workshop, const TAVIL_WINTODOS &converter);

} // namespace InsuranceFiles
