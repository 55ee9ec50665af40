/*
 * Turns the employee search window's boxes into a SearchFilter. Name, family name and job name
 * become prefix terms, and each years box becomes a bound on the employment date, counted back
 * from the working day.
 */
#include "personnel/EmployeeSearchCriteria.h"

#include "app/WorkingState.h"
#include "common/Calendar.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "personnel/SearchTerms.h"

#include <algorithm>

namespace {

// The employment date that lies that many years before today, as Entry_Date stores it.
QString dateYearsAgo(const WorkingState &state, const QString &years)
{
    // Typed years are rounded and clamped to ±9999 so they fit the int16_t the calendar takes:
    // "99999" becomes 9999.
    const qlonglong n = std::clamp<qlonglong>(TypedNumber::rounded(years), -9999, 9999);
    return Calendar::YearsBeforeToday(state.today(), int16_t(n)).right(10);
}

} // namespace

SearchFilter EmployeeSearchCriteria::toFilter(const WorkingState &state) const
{
    using Kind = SearchTerm::Kind;
    SearchFilter filter;
    filter.add(SearchTerms::prefix(QStringLiteral("Name"), name));
    filter.add(SearchTerms::prefix(QStringLiteral("Family_Name"), familyName, QStringLiteral(" ")));
    // At least N years of service means employed on or before the date N years ago, so the lower
    // years box gives an upper date bound. A box of blanks adds nothing.
    if (!PersianText::trimmedRight(leastYears).isEmpty())
        filter.add(SearchTerms::quotedText(QStringLiteral("Entry_Date"), Kind::AtMost, dateYearsAgo(state, leastYears)));
    // At most N years means employed on or after that date.
    if (!PersianText::trimmedRight(mostYears).isEmpty())
        filter.add(SearchTerms::quotedText(QStringLiteral("Entry_Date"), Kind::AtLeast, dateYearsAgo(state, mostYears)));
    filter.add(SearchTerms::prefix(QStringLiteral("Job_Name"), jobName, QStringLiteral(" ")));
    return filter;
}
