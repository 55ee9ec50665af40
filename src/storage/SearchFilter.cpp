/*
 * Collects search terms and turns them into one SQL condition joined by AND. Every value in it is
 * a bound parameter, in the same order as the ? marks it fills.
 */
#include "storage/SearchFilter.h"

#include "storage/Database.h"
#include "storage/FoldedText.h"

void SearchFilter::add(const SearchTerm &term)
{
    // Invalid values and empty strings are skipped, but a number 0 is kept as a term.
    if (!term.value.isValid() || (term.value.typeId() == QMetaType::QString && term.value.toString().isEmpty()))
        return;
    m_terms.push_back(term);
}

QString SearchFilter::text() const
{
    QStringList parts;
    for (const SearchTerm &term : m_terms)
        parts << term.text;
    return parts.join(QStringLiteral(" AND "));
}

SqlCondition SearchFilter::compile(Database &db, const QString &table) const
{
    SqlCondition condition;
    if (m_terms.empty())
        return condition;
    // The folding function must be known to db before any Prefix part runs.
    FoldedText::registerOn(db);
    QStringList parts;
    for (const SearchTerm &term : m_terms) {
        const QString field = table.isEmpty() ? quoteIdentifier(term.field)
                                              : quoteIdentifier(table) + u'.' + quoteIdentifier(term.field);
        switch (term.kind) {
        case SearchTerm::Kind::Prefix: {
            // an exact prefix comparison: LIKE would read % and _ as patterns
            const QString folded = FoldedText::fold(term.value.toString());
            // The folded value is bound twice, once for length(?) and once for the comparison. A
            // value of three characters is compared with the first three characters of the folded
            // field.
            parts << QStringLiteral("substr(%1(%2), 1, length(?)) = ?").arg(QLatin1String(FoldedText::FunctionName), field);
            condition.parameters << folded << folded;
            break;
        }
        case SearchTerm::Kind::AtLeast:
            parts << field + QStringLiteral(" >= ?");
            condition.parameters << term.value;
            break;
        case SearchTerm::Kind::AtMost:
            parts << field + QStringLiteral(" <= ?");
            condition.parameters << term.value;
            break;
        case SearchTerm::Kind::Equals:
            parts << field + QStringLiteral(" = ?");
            condition.parameters << term.value;
            break;
        }
    }
    condition.sql = parts.join(QStringLiteral(" AND "));
    return condition;
}
