/*
 * Reads the number at the head of typed text in one pass, leadingNumber, which turns digits of any
 * script into an ASCII sign, whole part and fraction. value, rounded, rounded32 and amount each
 * read that one result their own way, so all four agree on what counts as the number and stop at
 * the same character.
 */
#include "common/TypedNumber.h"

#include <cmath>
#include <limits>

namespace TypedNumber {

namespace {

constexpr char16_t DecimalMark = u'\u066B';      // ٫
constexpr char16_t ThousandsMark = u'\u066C';    // ٬
constexpr char16_t ArabicComma = u'\u060C';      // ، the comma key of a Persian keyboard

bool isDecimalMark(QChar c)
{
    return c == u'.' || c == DecimalMark;
}

bool isThousandsMark(QChar c)
{
    return c == u',' || c == ThousandsMark || c == ArabicComma;
}

// The leading number of a text in ASCII digits: "-1500000.25" of " -۱٬۵۰۰٬۰۰۰٫۲۵ ریال".
struct LeadingNumber
{
    bool negative = false;
    QString whole;      // ASCII digits, possibly empty (".5")
    QString fraction;   // ASCII digits after the decimal mark

    // A lone sign or mark is not a number: "-" and "." give nothing found.
    bool found() const { return !whole.isEmpty() || !fraction.isEmpty(); }
    QString text() const
    {
        // An empty whole part is written as 0, so ".5" reads as "0.5" and "-.5" as "-0.5".
        const QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole)
                               + (fraction.isEmpty() ? QString() : u'.' + fraction);
        return negative ? u'-' + digits : digits;
    }
};

LeadingNumber leadingNumber(const QString &typed)
{
    LeadingNumber number;
    int i = 0;
    const int n = int(typed.size());
    while (i < n && typed[i].isSpace())
        ++i;
    if (i < n && (typed[i] == u'-' || typed[i] == u'+')) {
        number.negative = typed[i] == u'-';
        ++i;
    }
    for (; i < n; ++i) {
        const int digit = digitValue(typed[i]);
        if (digit >= 0) {
            number.whole += QChar(u'0' + digit);
            continue;
        }
        // A mark before any digit, as in ",5", ends the reading with nothing found.
        if (!isThousandsMark(typed[i]) || number.whole.isEmpty())
            break;
        // separators count only between digits; a trailing one ends the number
        int next = i;
        while (next < n && isThousandsMark(typed[next]))
            ++next;
        if (next == n || digitValue(typed[next]) < 0)
            break;
        // A run of marks is skipped whole, so "1,,500" reads as 1500; the loop's own step then
        // lands on the next digit.
        i = next - 1;
    }
    if (i < n && isDecimalMark(typed[i])) {
        for (++i; i < n; ++i) {
            const int digit = digitValue(typed[i]);
            if (digit < 0)
                break;
            number.fraction += QChar(u'0' + digit);
        }
    }
    return number;
}

} // namespace

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'\u06F0' && u <= u'\u06F9')
        return u - u'\u06F0';
    if (u >= u'\u0660' && u <= u'\u0669')
        return u - u'\u0660';
    return -1;
}

double value(const QString &typed)
{
    const LeadingNumber number = leadingNumber(typed);
    if (!number.found())
        return 0.0;
    bool ok = false;
    const double result = number.text().toDouble(&ok);
    // A text too large for a double gives 0, whether the conversion fails or yields infinity.
    return ok && std::isfinite(result) ? result : 0.0;
}

int64_t rounded(const QString &typed)
{
    const LeadingNumber number = leadingNumber(typed);
    // the magnitude stops growing once it is past every 64-bit value
    constexpr unsigned __int128 Beyond = (unsigned __int128)1 << 64;
    unsigned __int128 magnitude = 0;
    for (const QChar c : number.whole) {
        magnitude = magnitude * 10 + unsigned(c.unicode() - u'0');
        if (magnitude > Beyond)
            magnitude = Beyond;
    }
    if (!number.fraction.isEmpty()) {
        const int first = number.fraction[0].unicode() - u'0';
        bool restNonZero = false;
        for (int i = 1; i < number.fraction.size(); ++i)
            restNonZero |= number.fraction[i] != u'0';
        // Half to even, decided from the digits rather than a double: "2.5" gives 2, "3.5" gives
        // 4, "2.501" gives 3 and "-2.5" gives -2.
        if (first > 5 || (first == 5 && (restNonZero || magnitude % 2 != 0)))
            ++magnitude;
    }
    // A negative magnitude may reach 2^63, which is exactly the lowest int64, as in
    // "-9223372036854775808".
    if (number.negative)
        return magnitude > (unsigned __int128)std::numeric_limits<int64_t>::max() + 1
                   ? std::numeric_limits<int64_t>::min()
                   : int64_t(-(__int128)magnitude);
    return magnitude > (unsigned __int128)std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max()
                                                                                : int64_t(magnitude);
}

int32_t rounded32(const QString &typed)
{
    const int64_t whole = rounded(typed);
    if (whole > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(whole);
}

Amount amount(const QString &typed)
{
    const LeadingNumber number = leadingNumber(typed);
    if (!number.found())
        return {};
    // A text that Amount::parse rejects gives a zero Amount, the same as no number.
    return Amount::parse(number.text()).value_or(Amount{});
}

} // namespace TypedNumber
