#pragma once

#include "storage/SearchFilter.h"

#include <optional>

// What the clerk fills into the loan and savings search window (Search_VAM).
struct LoanSearchCriteria
{
    QString name;
    QString familyName;
    QString leastLoan;
    QString mostLoan;
    QString leastRemainder;
    QString mostRemainder;
    std::optional<int> typePosition;   // 1-based position of the chosen loan or savings type

    SearchFilter toFilter() const;
};
