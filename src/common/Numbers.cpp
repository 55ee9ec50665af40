/*
 * Text forms of amounts and the digit test for numeric keys, with digit recognition left to
 * TypedNumber.
 */
#include "common/Numbers.h"

#include "common/TypedNumber.h"

namespace Numbers {

QString FormatAmount(Amount amount)
{
    // Rounds half away from zero, so 0.4 gives empty text and 2.5 gives "3".
    const int64_t whole = amount.roundedHalfAway();
    if (whole == 0)
        return {};
    const bool negative = whole < 0;
    const QString digits = QString::number(negative ? 0ULL - (unsigned long long)whole : (unsigned long long)whole);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (int i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose remaining count is a multiple of three, so 1234567
        // gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return negative ? u'-' + grouped : grouped;
}

QString GroupedAmount(Amount amount)
{
    QString text = amount.toString();
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    qsizetype end = text.indexOf(u'.');
    if (end < 0)
        end = text.size();
    // Inserting from the right keeps earlier positions valid: "1250000" gets commas at 4 then 1,
    // and "-12000.5" only at 3.
    for (qsizetype at = end - 3; at > start; at -= 3)
        text.insert(at, u',');
    return text;
}

QString NumberText(uint32_t n)
{
    return QString::number(n);
}

QString StripCommas(const QString &text)
{
    QString result = text;
    result.remove(u',');
    return result;
}

bool IsNumericKey(uint16_t code)
{
    return code < 32 || TypedNumber::digitValue(QChar(code)) >= 0;
}

} // namespace Numbers
