/*
 * Collects the set column positions of one insurance structure, each only once, in field order.
 */
#include "transfer/InsuranceSettings.h"

QList<int> InsuranceSettings::positions() const
{
    QList<int> all;
    for (int p : {workedDays, dailyWage, monthlyWage, includedBenefits, sumIncluded, totalSum, employeeShare, employerShare, unemployment})
        if (p > 0 && !all.contains(p))
            all.append(p);
    return all;
}
