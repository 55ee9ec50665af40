/*
 * Builds search terms that carry a field, a comparison kind, a value and the readable text the
 * clerk sees. The prefix, quotedText and number helpers differ only in how that text is spelled
 * and in the type of the value they keep.
 */
#include "personnel/SearchTerms.h"

#include "common/PersianText.h"

namespace SearchTerms {

namespace {

QString operatorText(SearchTerm::Kind kind)
{
    switch (kind) {
    case SearchTerm::Kind::AtLeast: return QStringLiteral(">=");
    case SearchTerm::Kind::AtMost: return QStringLiteral("<=");
    case SearchTerm::Kind::Equals: return QStringLiteral("=");
    // Prefix has no operator of its own, so it leaves the switch and gets LIKE.
    case SearchTerm::Kind::Prefix: break;
    }
    return QStringLiteral("LIKE");
}

} // namespace

SearchTerm prefix(const QString &field, const QString &typed, const QString &lead)
{
    // The same right-trimmed value goes into both the term's value and its text; for field "Name",
    // typed "Ali" and no lead, the text is "Name LIKE 'Ali%'".
    const QString value = PersianText::trimmedRight(typed);
    return {field, SearchTerm::Kind::Prefix, value, lead + field + QStringLiteral(" LIKE '") + value + QStringLiteral("%'")};
}

SearchTerm quotedText(const QString &field, SearchTerm::Kind kind, const QString &value)
{
    return {field, kind, value, field + u' ' + operatorText(kind) + QStringLiteral(" '") + value + u'\''};
}

SearchTerm number(const QString &field, SearchTerm::Kind kind, qlonglong value, const QString &written,
                  const QString &lead, const QString &operatorSpacing)
{
    // The value is kept as a number, while the text uses `written` exactly as given; for field
    // "Age", AtLeast, written "7" and the default spacing, the text is "Age >= 7".
    return {field, kind, QVariant(value), lead + field + operatorSpacing + operatorText(kind) + u' ' + written};
}

} // namespace SearchTerms
