/*
 * Turns the reference-list search boxes into a SearchFilter of name prefixes and an optional staff
 * group code.
 */
#include "personnel/ReferenceSearchCriteria.h"

#include "personnel/SearchTerms.h"

SearchFilter ReferenceSearchCriteria::toFilter() const
{
    SearchFilter filter;
    filter.add(SearchTerms::prefix(QStringLiteral("Name"), name));
    filter.add(SearchTerms::prefix(QStringLiteral("Family_Name"), familyName, QStringLiteral(" ")));
    // Staff_Code is tested for equality only when a group is chosen.
    if (staffCode)
        filter.add(SearchTerms::number(QStringLiteral("Staff_Code"), SearchTerm::Kind::Equals, *staffCode,
                                       u' ' + QString::number(*staffCode), QStringLiteral(" "), QStringLiteral("  ")));
    return filter;
}
