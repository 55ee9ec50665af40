/*
 * Turns the employee-group window's boxes and combos into a SearchFilter: prefix terms for names
 * and chosen combo values, and an optional code range on HandyCode.
 */
#include "personnel/PrintSearchCriteria.h"

#include "common/TypedNumber.h"

#include "personnel/SearchTerms.h"

namespace {

void addCode(SearchFilter &filter, SearchTerm::Kind kind, const QString &digits)
{
    // An empty code box adds no bound, so either end of the range can be used alone.
    if (digits.isEmpty())
        return;
    // The rounded number is compared, and the typed digits are kept as the display text.
    filter.add(SearchTerms::number(QStringLiteral("HandyCode"), kind, TypedNumber::rounded(digits), digits));
}

} // namespace

SearchFilter PrintSearchCriteria::toFilter() const
{
    const QString blank = QStringLiteral(" ");
    SearchFilter filter;
    filter.add(SearchTerms::prefix(QStringLiteral("Name"), name));
    filter.add(SearchTerms::prefix(QStringLiteral("Family_Name"), familyName, blank));
    addCode(filter, SearchTerm::Kind::AtLeast, lowestCode);
    addCode(filter, SearchTerm::Kind::AtMost, highestCode);
    filter.add(SearchTerms::prefix(QStringLiteral("Staff_Name"), staffName, blank));
    filter.add(SearchTerms::prefix(QStringLiteral("Job_Name"), jobName, blank));
    filter.add(SearchTerms::prefix(QStringLiteral("Place_Name"), placeName, blank));
    filter.add(SearchTerms::prefix(QStringLiteral("Education_Degree"), educationDegree, blank));
    filter.add(SearchTerms::prefix(QStringLiteral("Sex"), sex, blank));
    filter.add(SearchTerms::prefix(QStringLiteral("Married"), married, blank));
    return filter;
}
