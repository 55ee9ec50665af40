/*
 * Turns the loan and savings search window's boxes into a SearchFilter: prefix terms for the
 * names, lower and upper bounds on the loan amount and on the remainder, and an equality test on
 * the loan type when one is chosen.
 */
#include "personnel/LoanSearchCriteria.h"

#include "common/Amount.h"
#include "common/TypedNumber.h"
#include "personnel/SearchTerms.h"

namespace {

// An amount box: its leading number (0 if none), compared with the stored amount.
void addAmount(SearchFilter &filter, const QString &field, SearchTerm::Kind kind, const QString &box)
{
    // Only an empty box is skipped. A box without a leading number still adds a bound of 0.
    if (box.isEmpty())
        return;
    const Amount amount = TypedNumber::amount(box);
    // Compares the amount's ticks and passes the amount's own text, after a blank, as the display
    // text.
    filter.add(SearchTerms::number(field, kind, amount.ticks(), u' ' + amount.toString()));
}

} // namespace

SearchFilter LoanSearchCriteria::toFilter() const
{
    using Kind = SearchTerm::Kind;
    SearchFilter filter;
    filter.add(SearchTerms::prefix(QStringLiteral("Name"), name));
    filter.add(SearchTerms::prefix(QStringLiteral("Family_Name"), familyName, QStringLiteral(" ")));
    addAmount(filter, QStringLiteral("BaseValue"), Kind::AtLeast, leastLoan);
    addAmount(filter, QStringLiteral("BaseValue"), Kind::AtMost, mostLoan);
    addAmount(filter, QStringLiteral("RemainedValue"), Kind::AtLeast, leastRemainder);
    addAmount(filter, QStringLiteral("RemainedValue"), Kind::AtMost, mostRemainder);
    // The type is matched against VamTypeCode by its 1-based position in the type list.
    if (typePosition)
        filter.add(SearchTerms::number(QStringLiteral("VamTypeCode"), Kind::Equals, *typePosition,
                                       u' ' + QString::number(*typePosition), QStringLiteral(" ")));
    return filter;
}
