#pragma once

#include "common/PersianSortKey.h"
#include "loans/LoanGrant.h"

// One grant as the loan list shows it, with its family name prepared for sorting.
struct LoanGrantRow
{
    LoanGrant grant;
    PersianSortKey sortKey;
};
