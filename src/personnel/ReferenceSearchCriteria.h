#pragma once

#include "storage/SearchFilter.h"

#include <optional>

// What the clerk fills into the reference-list search window (Search_REF).
struct ReferenceSearchCriteria
{
    QString name;
    QString familyName;
    std::optional<qlonglong> staffCode;   // HandyCode of the chosen staff group

    SearchFilter toFilter() const;
};
