#pragma once

#include "common/PersianSortKey.h"
#include "loans/LoanGrant.h"

// One grant as the loan list shows it: the grant, its number and its family name prepared
// for sorting.
struct LoanGrantRow
{
    LoanGrant grant;
    int32_t code = 0;         // the grant's number
    PersianSortKey sortKey;   // the family name
};
